/*
 * Decodes one code point at a time and builds validation and repair on that single step, so both
 * agree on what is valid. Progress is carried in the caller's position, which moves on success and
 * failure alike, so the loops end on any input.
 */
#include "platform/serial/Utf8.hpp"

namespace zv::utf8 {

std::optional<char32_t> next(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra;
    char32_t cp;
    char32_t minimum;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    if (pos + extra >= s.size()) {
        ++pos;
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return std::nullopt;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest value allowed for the length catches overlong forms: C0 80 decodes to 0, below
    // 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += extra + 1;
    return cp;
}

bool isValid(std::string_view s) {
    std::size_t pos = 0;
    while (pos < s.size())
        if (!next(s, pos)) return false;
    return true;
}

std::string repaired(std::string_view s) {
    if (isValid(s)) return std::string(s);
    std::string out;
    std::size_t pos = 0;
    // A failed step consumes one byte, so a cut-off E2 82 becomes two replacement characters, not
    // one.
    while (pos < s.size()) {
        const std::size_t start = pos;
        if (next(s, pos))
            out.append(s.substr(start, pos - start));
        else
            out.append("\xEF\xBF\xBD");
    }
    return out;
}

}  // namespace zv::utf8
