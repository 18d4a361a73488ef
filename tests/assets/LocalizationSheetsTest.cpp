// Checks the committed localization sheets against the list of keys the game looks up (chiavi.txt):
// every key translated in all five languages, once, in well-formed rows, with the same line breaks and
// placeholders as the English text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AssetFiles.hpp"

namespace zv::test {
namespace {

namespace fs = std::filesystem;

// In column order: language l sits in field l + 1 of a row, after the key. English must stay
// first, since its text is the reference for the marks.
const std::vector<std::string> kLanguages = {"English", "Italiano", "Español", "Deutsche", "Française"};

using Row = std::vector<std::string>;

// One file, kept both as raw bytes for the UTF-8 check and as split rows, where row 0 is the
// header.
struct Sheet {
    std::string name;
    std::string text;
    std::vector<Row> rows;
    std::string problem;  // damage met while splitting, empty for a clean sheet
};

std::string readAll(const fs::path& file) {
    // Binary mode keeps line endings and bytes as they are in the file. A file that cannot be
    // opened reads as empty text, which shows up later as a sheet without rows.
    std::ifstream is(file, std::ios::binary);
    std::stringstream text;
    text << is.rdbuf();
    return text.str();
}

// Splits comma-separated text the way the game's reader does (quoted fields with doubled quotes, commas
// and line breaks inside them), but notes any damage the game's reader would silently forgive.
std::vector<Row> splitCsv(const std::string& text, std::string& problem) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    // quoted means inside an open quoted field; afterQuote means its quote has closed, so only a
    // comma or a line end may follow.
    bool quoted = false, afterQuote = false;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first header field.
    std::size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    // Pushes the pending field before the row, so even a blank line yields a row with one empty
    // field and row[0] always exists. The key shape check then reports such a line.
    auto endRow = [&] {
        row.push_back(field);
        rows.push_back(row);
        row.clear();
        field.clear();
        afterQuote = false;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one and a single one closes the field: "a
            // ""b""" becomes a "b".
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else {
                quoted = false;
                afterQuote = true;
            }
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            afterQuote = false;
        } else if (c == '\n' || c == '\r') {
            // Takes a CR LF pair as one line end; otherwise each would add an empty row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
        } else if (c == '"' && field.empty() && !afterQuote) {
            quoted = true;
        } else {
            // Catches both ab"c and "ab"c. The character is kept and splitting goes on, so problem
            // holds the last damage met. The row number counts from 1 with the header included.
            if (afterQuote || c == '"') problem = "stray character near row " + std::to_string(rows.size() + 1);
            field += c;
        }
    }
    if (quoted) problem = "quote left open at the end";
    // Closes a last row that has no line end. afterQuote covers a final row made only of an empty
    // quoted field, where field and row are both still empty.
    if (!field.empty() || !row.empty() || afterQuote) endRow();
    return rows;
}

bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 0xC3 >> 5 is 6, so one. A continuation byte
        // in lead position matches no case and gives -1.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // The last byte of the sequence must exist: a lone 0xC3 at the end has i + 1 equal to the
        // size and is rejected.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// The marks a translation must carry unchanged: "<br>" line breaks and "{0}"-style placeholders.
std::multiset<std::string> marksOf(const std::string& text) {
    static const std::regex mark(R"(<br>|\{\d+(:[^}]*)?\})");
    // A multiset compares how often each mark occurs but not the order, so a translation may swap
    // {0} and {1} but not drop one of two <br>.
    std::multiset<std::string> marks;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        marks.insert(it->str());
    return marks;
}

class LocalizationSheets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path folder = resourcesDir() / "Localization";
        // With the error code, a missing folder gives an empty loop instead of an exception, and
        // the first test reports that there are no sheets.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".csv") continue;
            Sheet sheet{entry.path().filename().string(), readAll(entry.path()), {}, {}};
            sheet.rows = splitCsv(sheet.text, sheet.problem);
            sheets().push_back(std::move(sheet));
        }
        // Directory order is unspecified; sorting fixes which sheet counts as first when a key
        // repeats.
        std::sort(sheets().begin(), sheets().end(), [](const Sheet& a, const Sheet& b) { return a.name < b.name; });

        std::ifstream list(fs::path(ZV_SOURCE_DIR) / "tests" / "assets" / "chiavi.txt");
        for (std::string line; std::getline(list, line);) {
            // getline leaves the CR of a CR LF file on the line, where it would make each key
            // differ from its sheet entry.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] != '#') keys().push_back(line);
        }
    }
    static void TearDownTestSuite() {
        sheets().clear();
        keys().clear();
    }
    static std::vector<Sheet>& sheets() {
        static std::vector<Sheet> loaded;
        return loaded;
    }
    static std::vector<std::string>& keys() {
        static std::vector<std::string> listed;
        return listed;
    }
    // Key -> its row, over every sheet; the first row wins when a key repeats.
    static std::map<std::string, Row> rowsByKey() {
        std::map<std::string, Row> byKey;
        // Starts at row 1 to leave out the header.
        for (const Sheet& sheet : sheets())
            for (std::size_t r = 1; r < sheet.rows.size(); ++r) byKey.emplace(sheet.rows[r][0], sheet.rows[r]);
        return byKey;
    }
};

TEST_F(LocalizationSheets, SheetsAreCleanUtf8WithTheFiveLanguageColumns) {
    ASSERT_FALSE(sheets().empty()) << "no .csv in " << (resourcesDir() / "Localization");
    ASSERT_FALSE(keys().empty()) << "the key list chiavi.txt is missing or empty";
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        EXPECT_TRUE(validUtf8(sheet.text));
        EXPECT_EQ(sheet.problem, "");
        ASSERT_FALSE(sheet.rows.empty());
        const Row& header = sheet.rows.front();
        // Fatal, so the header is known to have its fields before the names after the first are
        // compared, in order and exactly.
        ASSERT_EQ(header.size(), 1 + kLanguages.size());
        EXPECT_FALSE(header[0].empty());
        EXPECT_EQ(Row(header.begin() + 1, header.end()), kLanguages);
    }
}

TEST_F(LocalizationSheets, EveryRowHasAWellFormedKeyAndSixFields) {
    // Letters, one dot, then letters or digits: Menu.Play2 fits, while Menu2.Play and
    // Menu.Play.Now do not.
    static const std::regex keyShape(R"([A-Za-z]+\.[A-Za-z0-9]+)");
    for (const Sheet& sheet : sheets())
        for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
            const Row& row = sheet.rows[r];
            SCOPED_TRACE(sheet.name + " row " + std::to_string(r + 1));
            EXPECT_EQ(row.size(), 6u);
            EXPECT_TRUE(std::regex_match(row[0], keyShape)) << "key \"" << row[0] << "\"";
        }
}

TEST_F(LocalizationSheets, NoKeyAppearsTwiceAcrossTheSheets) {
    std::map<std::string, std::string> firstSheet;
    for (const Sheet& sheet : sheets())
        for (std::size_t r = 1; r < sheet.rows.size(); ++r) {
            // emplace keeps the earlier entry and returns it, so the message can name the sheet
            // that had the key first. Repeats within one sheet are caught as well.
            auto [it, fresh] = firstSheet.emplace(sheet.rows[r][0], sheet.name);
            EXPECT_TRUE(fresh) << sheet.rows[r][0] << " in " << sheet.name << ", already in " << it->second;
        }
}

TEST_F(LocalizationSheets, ListAndSheetsHoldTheSameKeys) {
    const auto byKey = rowsByKey();
    std::set<std::string> listed;
    for (const std::string& key : keys()) {
        EXPECT_TRUE(listed.insert(key).second) << key << " is listed twice";
        EXPECT_TRUE(byKey.count(key)) << key << " has no row in the sheets";
    }
    // The other direction: a row whose key is not listed.
    for (const auto& [key, row] : byKey)
        EXPECT_TRUE(listed.count(key)) << key << " is in a sheet but not in chiavi.txt";
}

TEST_F(LocalizationSheets, EveryKeyHasATrimmedTextInEveryLanguage) {
    const auto byKey = rowsByKey();
    for (const std::string& key : keys()) {
        auto it = byKey.find(key);
        if (it == byKey.end()) continue;  // reported by ListAndSheetsHoldTheSameKeys
        for (std::size_t l = 0; l < kLanguages.size(); ++l) {
            SCOPED_TRACE(key + " (" + kLanguages[l] + ")");
            // A short row counts as having no text: with 3 fields, language 2 asks for field 3 and
            // gets an empty string.
            const std::string text = l + 1 < it->second.size() ? it->second[l + 1] : std::string();
            if (text.empty()) {
                ADD_FAILURE() << "no text";
                continue;
            }
            // The game joins labels and values with its own spaces, so a text carries none at its ends.
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front())));
            // The cast matters because bytes of accented letters can be negative as char, which
            // isspace does not accept.
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back())));
        }
    }
}

TEST_F(LocalizationSheets, LineBreaksAndPlaceholdersMatchTheEnglishText) {
    for (const auto& [key, row] : rowsByKey()) {
        // A row without an English field has nothing to compare with; the field count test reports
        // it.
        if (row.size() < 2) continue;
        const auto english = marksOf(row[1]);
        for (std::size_t l = 1; l < kLanguages.size() && l + 1 < row.size(); ++l)
            EXPECT_EQ(marksOf(row[l + 1]), english) << key << " (" << kLanguages[l] << "): " << row[l + 1];
    }
}

}  // namespace
}  // namespace zv::test
