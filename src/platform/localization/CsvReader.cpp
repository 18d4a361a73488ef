/*
 * Splits comma-separated text into rows in one forward pass, reading one field per turn of the
 * outer loop. A field is read as quoted or plain and moved into the current row. The character
 * that stopped it then decides what follows: a comma continues the row, a line break ends it.
 */
#include "platform/localization/CsvReader.hpp"

namespace zv {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Moves past one line break (CRLF counts as one).
std::size_t skipLineBreak(std::string_view text, std::size_t pos) {
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
    return pos + 1;
}

}  // namespace

std::vector<CsvRow> CsvReader::parse(std::string_view text, std::string* problem) {
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());

    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    std::size_t pos = 0;
    std::size_t line = 1;
    bool strayText = false;

    while (pos < text.size()) {
        // One field starts here.
        if (text[pos] == '"') {
            const std::size_t openLine = line;
            ++pos;
            bool closed = false;
            while (pos < text.size()) {
                const char c = text[pos];
                if (c == '"') {
                    // A doubled quote adds one quote and stays inside the field, so "a""b" reads
                    // as a"b.
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                // Line feeds inside quotes count too, so that line numbers in later reports take
                // multi-line fields into account.
                if (c == '\n') ++line;
                field += c;
                ++pos;
            }
            // A report is written only while problem is empty, so the first one is kept and the
            // caller has to pass in an empty string.
            if (!closed && problem && problem->empty())
                *problem = "quoted field opened on line " + std::to_string(openLine) + " is never closed";
            // Whatever follows the closing quote up to the delimiter is kept as plain text.
            while (pos < text.size() && text[pos] != ',' && !isLineBreak(text[pos])) {
                field += text[pos++];
                strayText = true;
            }
            if (strayText && problem && problem->empty())
                *problem = "text after a closing quote on line " + std::to_string(line);
            strayText = false;
        } else {
            while (pos < text.size() && text[pos] != ',' && !isLineBreak(text[pos])) field += text[pos++];
        }

        row.push_back(std::move(field));
        // A moved-from string has unspecified content, so it is cleared before the next field is
        // appended to it.
        field.clear();
        if (pos >= text.size()) break;
        if (text[pos] == ',') {
            ++pos;
            // A comma at the very end still opens one last, empty field.
            if (pos >= text.size()) row.emplace_back();
            continue;
        }
        pos = skipLineBreak(text, pos);
        ++line;
        rows.push_back(std::move(row));
        row.clear();
    }
    // Text without a final line break leaves its last row waiting here. After a final line break
    // row is empty and nothing is added.
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace zv
