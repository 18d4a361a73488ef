// A general comma-separated reader in the RFC 4180 style, for data sheets written by spreadsheet tools.
// Fields may be quoted; inside quotes a doubled quote is one quote and commas, CR and LF are literal.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zv {

using CsvRow = std::vector<std::string>;

class CsvReader {
public:
    // Splits the whole text into rows of fields. Rows end at LF, CRLF or a lone CR outside quotes; a
    // leading UTF-8 byte-order mark is skipped; the line break after the last row adds no row, but an
    // empty line elsewhere is a row with one empty field. Bytes are passed through unchanged (UTF-8 in,
    // UTF-8 out).
    // Lenient on damage, never throwing: text between a closing quote and the next comma is kept, and a
    // quote still open at the end closes the field there. Such damage is described in `problem` (left
    // untouched when the text is clean), so the caller can log it with the file name.
    static std::vector<CsvRow> parse(std::string_view text, std::string* problem = nullptr);
};

}  // namespace zv
