/*
 * Merges comma-separated sheets into one table of texts per key and answers lookups in the current
 * language, then in English, then with the key itself. loadFolder and loadSheet both go through
 * mergeSheet and afterwards check that the current language has a column. Each language gets an
 * index when first met, and the text list of each key is read by that index. Lookups load nothing
 * themselves, so ensureLoaded or another load call has to come first.
 */
#include "platform/localization/Localization.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/data/Resources.hpp"
#include "platform/localization/CsvReader.hpp"

namespace zv {

namespace {

// Both statics are set up on the first call, so the reset hook is registered once. The hook only
// empties the pointer, and the next instance() call builds a new service.
std::unique_ptr<Localization>& slot() {
    static std::unique_ptr<Localization> service;
    [[maybe_unused]] static const bool resettable = addProcessReset("Localization", [] { service.reset(); });
    return service;
}

// The sheets of the resources folder in use, so --assets reaches them too.
std::filesystem::path defaultFolder() {
    return Resources::root() / "Localization";
}

// The cast to unsigned char is needed because isspace is undefined for negative char values, which
// UTF-8 bytes can be.
std::string trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

bool endsWithCsv(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".csv";
}

}  // namespace

Localization& Localization::instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<Localization>();
    return *s;
}

// The old service is destroyed here, so references obtained from instance() earlier must not be
// used afterwards.
void Localization::resetInstance() {
    slot() = std::make_unique<Localization>();
}

// Any load attempt sets loaded_, even a failed one or a single loadSheet call, and after that the
// folder is not read from here until clear().
void Localization::ensureLoaded() {
    if (loaded_) return;
    loadFolder(folder_.empty() ? defaultFolder() : folder_);
}

bool Localization::loadFolder(const std::filesystem::path& folder) {
    loaded_ = true;
    int sheets = 0;
    for (const std::string& name : fs::listFolder(folder)) {
        if (!endsWithCsv(name)) continue;
        std::string error;
        // The check runs before the file is opened, and a refused sheet is skipped while the
        // others still load.
        if (!fs::isInsideAssets(folder, folder / name)) {
            Log::error("Localization sheet " + (folder / name).string() + " refused: it leads out of " +
                       folder.string());
            continue;
        }
        auto text = fs::readText(folder / name, &error);
        if (!text) {
            Log::error("Localization sheet " + (folder / name).string() + " cannot be read: " + error);
            continue;
        }
        // mergeSheet is used instead of loadSheet so that the current language is checked once,
        // after all sheets. Otherwise a language found only in the second sheet would be given up
        // after the first.
        if (mergeSheet((folder / name).string(), *text)) ++sheets;
    }
    if (sheets > 0) checkCurrentAfterLoad();
    if (sheets == 0) {
        Log::error("No localization sheet in " + folder.string() + ": every text shows its key");
        return false;
    }
    return true;
}

bool Localization::loadSheet(std::string_view sheetName, std::string_view csvText) {
    if (!mergeSheet(sheetName, csvText)) return false;
    checkCurrentAfterLoad();
    return true;
}

bool Localization::mergeSheet(std::string_view sheetName, std::string_view csvText) {
    loaded_ = true;
    std::string problem;
    std::vector<CsvRow> rows = CsvReader::parse(csvText, &problem);
    if (!problem.empty()) Log::warning("Localization sheet " + std::string(sheetName) + ": " + problem);
    if (rows.empty()) {
        Log::error("Localization sheet " + std::string(sheetName) + " is empty");
        return false;
    }

    // Column c of this sheet -> language index, or -1 for an unnamed column.
    const CsvRow& header = rows.front();
    // Column 0 holds the keys, so it keeps -1 and the loops start at 1.
    std::vector<int> columnLanguage(header.size(), -1);
    bool anyLanguage = false;
    for (std::size_t c = 1; c < header.size(); ++c) {
        std::string name = trimmed(header[c]);
        if (name.empty()) continue;
        // Two columns with the same heading share one index, and the rightmost cell present in a
        // row wins.
        columnLanguage[c] = addLanguage(name);
        anyLanguage = true;
    }
    if (!anyLanguage) {
        Log::error("Localization sheet " + std::string(sheetName) + " has no language column in its first row");
        return false;
    }

    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        std::string key = row.empty() ? std::string() : trimmed(row[0]);
        // Blank lines arrive as a row with one empty field and are dropped here, as are rows
        // without a key.
        if (key.empty()) continue;
        // The list is as long as the languages known now. If a later sheet adds a third language,
        // keys loaded before keep two entries, which find() allows for.
        std::vector<std::string> texts(languages_.size());
        // Cells beyond the header's width are ignored, and missing ones leave an empty text. Texts
        // keep their spaces, unlike keys and headings.
        for (std::size_t c = 1; c < row.size() && c < columnLanguage.size(); ++c)
            if (columnLanguage[c] >= 0) texts[static_cast<std::size_t>(columnLanguage[c])] = row[c];
        // try_emplace leaves its arguments alone when the key exists, so texts is still intact for
        // the assignment below. That assignment replaces the whole list: a language the later
        // sheet lacks ends up empty for this key.
        auto [it, inserted] = texts_.try_emplace(key, std::move(texts));
        if (!inserted) {
            Log::warning("Localization key " + key + " appears again in " + std::string(sheetName) +
                         ": the later texts replace the earlier ones");
            it->second = std::move(texts);
        }
    }
    return true;
}

// Both tables have to go together, since the text lists are indexed by position in languages_.
// Resetting loaded_ lets ensureLoaded() read the folder again.
void Localization::clear() {
    texts_.clear();
    languages_.clear();
    loaded_ = false;
}

// Names must match exactly, including case and accents.
int Localization::languageIndex(std::string_view name) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == name) return static_cast<int>(i);
    return -1;
}

// New names go at the end, so indexes already used in texts_ stay valid.
int Localization::addLanguage(const std::string& name) {
    int i = languageIndex(name);
    if (i >= 0) return i;
    languages_.push_back(name);
    return static_cast<int>(languages_.size() - 1);
}

bool Localization::hasLanguage(std::string_view name) const {
    return languageIndex(name) >= 0;
}

// Needed because setCurrentLanguage accepts any name while no languages are known. Falling back
// goes through setCurrentLanguage, so listeners hear of the change.
void Localization::checkCurrentAfterLoad() {
    if (hasLanguage(current_)) return;
    Log::error("Language not found: " + current_);
    setCurrentLanguage(kFallbackLanguage);
}

bool Localization::setCurrentLanguage(std::string_view name) {
    if (!languages_.empty() && !hasLanguage(name)) {
        Log::error("Language not found: " + std::string(name));
        return false;
    }
    if (current_ == name) return true;
    // The new name is stored before anyone is told, so a listener that calls get() already
    // receives texts in the new language.
    current_ = std::string(name);
    // A listener may add or remove listeners: walk a snapshot of the ids, and skip one removed meanwhile.
    std::vector<ListenerId> ids;
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (ListenerId id : ids) {
        // The id is searched for again each time, because an earlier listener may have changed the
        // vector. An empty function is skipped, as calling it would throw. Listeners added during
        // the round are not in ids and wait for the next change.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& e) { return e.first == id; });
        if (it == listeners_.end() || !it->second) continue;
        LanguageListener listener = it->second;  // a copy: the listener may remove itself
        listener(current_);
    }
    return true;
}

std::string Localization::systemLanguage() {
    static constexpr std::array<const char*, 4> vars = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string locale;
    for (const char* var : vars) {
        const char* value = std::getenv(var);
        // A variable that is set but empty counts as unset, and the search goes on to the next
        // one.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // Only the leading letters count: "it_IT.UTF-8" gives "it", and "C" gives "c", which matches
    // nothing and ends at the fallback. In a list such as "ja:it" just the first entry is looked
    // at.
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "it") return "Italiano";
    if (code == "es") return "Español";
    if (code == "de") return "Deutsche";
    if (code == "fr") return "Française";
    return std::string(kFallbackLanguage);
}

// The pointer refers to the stored text and holds only until that key is replaced or the sheets
// are cleared. An empty cell counts as missing, so that get() can fall back.
const std::string* Localization::find(std::string_view key, std::string_view language) const {
    const int lang = languageIndex(language);
    if (lang < 0) return nullptr;
    auto it = texts_.find(std::string(key));
    if (it == texts_.end()) return nullptr;
    const auto& texts = it->second;
    if (static_cast<std::size_t>(lang) >= texts.size() || texts[static_cast<std::size_t>(lang)].empty()) return nullptr;
    return &texts[static_cast<std::size_t>(lang)];
}

std::string Localization::get(std::string_view key) const {
    if (const std::string* text = find(key, current_)) return *text;
    Log::warning("Translation not found: " + std::string(key) + " (" + current_ + ")");
    // When the current language already is the fallback, a second lookup would only repeat the
    // first and its warning.
    if (current_ != kFallbackLanguage) {
        if (const std::string* text = find(key, kFallbackLanguage)) return *text;
        Log::warning("Translation not found: " + std::string(key) + " (" + std::string(kFallbackLanguage) + ")");
    }
    return std::string(key);
}

Localization::ListenerId Localization::addLanguageListener(LanguageListener listener) {
    // Ids count up from 1 and are not reused after removal, so an old id cannot remove a newer
    // listener. Listeners are called in the order they were added.
    const ListenerId id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Localization::removeLanguageListener(ListenerId id) {
    // An unknown id removes nothing, so removing twice does no harm.
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace zv
