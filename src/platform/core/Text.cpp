/*
 * Turns numbers into text from .NET-style format strings, parses numbers back, and offers small
 * string helpers. formatArgs scans a composite string and hands each numeric argument to
 * formatInteger or formatNumber, which use standard for a letter with optional digits and custom
 * for other patterns. Fixed-point output starts from the unsigned digit strings of roundedDigits;
 * standard and custom then add sign, padding, grouping and the culture's separators. Nothing here
 * keeps state between calls, and text that does not parse comes back as nullopt.
 */
#include "platform/core/Text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zv::text {

// The first two letters decide, so "de-DE" gives the same as "de". The match is case-sensitive:
// "DE" gets the default separators.
Culture Culture::byName(std::string_view name) {
    std::string n(name.substr(0, 2));
    if (n == "de" || n == "it" || n == "es") return {".", ","};
    if (n == "fr") return {"\u202F", ","};
    return {};
}

namespace {

// Digits of |v| rounded to `decimals` places, halves away from zero: {integer digits, fraction digits}.
// Like .NET's double formatting, the value is first taken to 15 significant digits, so that 2.675
// (stored as 2.67499999...) shows as "2.68" and no digit is rounded twice (2.4996 with "0." is "2").
std::pair<std::string, std::string> roundedDigits(double v, int decimals) {
    if (std::isnan(v)) return {"NaN", ""};
    // The sign is dropped here. Callers test v themselves and add the minus once they know whether
    // the rounded digits are all zero.
    v = std::fabs(v);
    if (std::isinf(v)) return {"Infinity", ""};
    decimals = std::clamp(decimals, 0, 15);
    char buf[512];
    std::string all;  // decimal digits with the point after the first `point` of them
    int point = 0;
    // The bound keeps the "%.0f" text to about 300 characters, which fits buf; larger values take
    // the exponent form below.
    if (v == std::floor(v) && v < 1e300) {
        std::snprintf(buf, sizeof buf, "%.0f", v);  // whole numbers exactly
        all = buf;
        point = static_cast<int>(all.size());
    } else {
        std::snprintf(buf, sizeof buf, "%.14e", v);  // d.dddddddddddddde+XX
        const char* e = std::strchr(buf, 'e');
        // Exponent plus one is the count of integer digits: 2.675 prints with e+00, so point is 1.
        // For 0.05 the exponent is -2 and point -1, so one zero goes in front and point is then
        // raised to 0, leaving "0500...".
        point = std::atoi(e + 1) + 1;
        all.assign(static_cast<std::size_t>(point < 0 ? -point : 0), '0');
        all += buf[0];
        all.append(buf + 2, static_cast<std::size_t>(e - (buf + 2)));
        point = std::max(point, 0);
    }
    std::size_t keep = static_cast<std::size_t>(point + decimals);
    // Makes sure that all[keep], the digit that decides the rounding, exists.
    if (all.size() < keep + 1) all.append(keep + 1 - all.size(), '0');
    std::string digits = all.substr(0, keep);
    bool up = all[keep] >= '5';
    if (up) {
        // The carry runs left through nines: 999.5 without decimals turns "999" into "000" and
        // then gets a leading 1. For 0.5 without decimals, digits is empty, i starts at -1 and the
        // inserted 1 is the whole result.
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i)] = '0';
            else {
                digits[static_cast<std::size_t>(i)]++;
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    // Counted from the right, because a carry may have added an integer digit.
    std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string intDigits = digits.substr(0, intLen), frac = digits.substr(intLen);
    // Values below one end up with an empty integer part. standard puts a 0 there, while custom
    // pads only to the zeros in its pattern.
    std::size_t nz = intDigits.find_first_not_of('0');
    intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
    return {intDigits, frac};
}

// Puts sep after a digit when the number of digits still to its right is a multiple of three: in
// "1234567" that is after the 1 and the 4.
std::string group(const std::string& digits, const std::string& sep) {
    if (!digits.empty() && !std::isdigit(static_cast<unsigned char>(digits[0]))) return digits;  // NaN, Infinity
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += sep;
    }
    return out;
}

// Empty strings count as zero. Callers use this to drop the minus from a negative value that
// rounds away, so -0.001 at two decimals shows as "0.00".
bool allZero(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

// A negative precision means that none was given; N, F and P then use two decimals. `integer` is
// read only by the default case.
std::string standard(double v, char kind, int precision, const Culture& c, bool integer) {
    kind = static_cast<char>(std::toupper(static_cast<unsigned char>(kind)));
    std::string sign = v < 0 ? "-" : "";
    switch (kind) {
        case 'N':
        case 'F': {
            int d = precision < 0 ? 2 : precision;
            auto [ip, fp] = roundedDigits(v, d);
            if (allZero(ip, fp)) sign.clear();
            if (ip.empty()) ip.push_back('0');
            std::string s = kind == 'N' ? group(ip, c.group) : ip;
            if (!fp.empty()) s += c.decimal + fp;
            return sign + s;
        }
        case 'D': {
            // For D the precision is a minimum digit count, not a number of decimals: -5 with "D3"
            // gives "-005".
            auto [ip, fp] = roundedDigits(v, 0);
            if (ip.empty()) ip.push_back('0');
            while (static_cast<int>(ip.size()) < precision) ip.insert(ip.begin(), '0');
            if (ip.find_first_not_of('0') == std::string::npos) sign.clear();
            return sign + ip;
        }
        case 'P': {
            int d = precision < 0 ? 2 : precision;
            // Going through N groups the percentage too: 12.5 gives "1,250.00 %" with the default
            // culture.
            return standard(v * 100.0, 'N', d, c, false) + " %";
        }
        default: {  // G and anything else: shortest round trip
            if (integer) return std::to_string(static_cast<long long>(v));
            char buf[64];
            // At most 15 significant digits, with trailing zeros dropped, so 0.1 + 0.2 shows as
            // 0.3.
            std::snprintf(buf, sizeof buf, "%.15g", v);
            std::string s(buf);
            if (c.decimal != ".")
                if (auto p = s.find('.'); p != std::string::npos) s.replace(p, 1, c.decimal);
            return s;
        }
    }
}

std::string custom(double v, std::string_view pattern, const Culture& c) {
    // Only the first section; negative numbers get a leading minus.
    if (auto semi = pattern.find(';'); semi != std::string_view::npos) pattern = pattern.substr(0, semi);
    std::size_t dot = pattern.find('.');
    std::string_view ip = pattern.substr(0, dot);
    std::string_view fp = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    int minInt = 0, minDec = 0, maxDec = 0;
    bool grouping = false;
    // Positions of the first and last placeholder in the whole pattern. The text outside them
    // becomes prefix and suffix; the number takes the place of everything between.
    std::size_t first = std::string_view::npos, last = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == '0' || pattern[i] == '#') {
            if (first == std::string_view::npos) first = i;
            last = i;
        }
    for (std::size_t i = 0; i < ip.size(); ++i) {
        if (ip[i] == '0') ++minInt;
        // A comma asks for grouping only between two placeholders, as in "#,##0". ip starts where
        // pattern does, so i can be compared with first and last directly.
        if (ip[i] == ',' && first != std::string_view::npos && i > first && i < last) grouping = true;
    }
    for (char ch : fp) {
        if (ch == '0')
            ++minDec, ++maxDec;
        else if (ch == '#')
            ++maxDec;
    }
    // Without a placeholder there is nowhere to put the number, so the pattern text itself is the
    // result.
    if (first == std::string_view::npos) return std::string(pattern);
    // Rounds to the most decimals the pattern allows; zeros beyond minDec are trimmed afterwards.
    // With "0.0##", 1.5 first gives "500", which is cut back to "5".
    auto [intDigits, frac] = roundedDigits(v, maxDec);
    bool zero = allZero(intDigits, frac);
    while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(intDigits.begin(), '0');
    while (static_cast<int>(frac.size()) > minDec && !frac.empty() && frac.back() == '0') frac.pop_back();
    std::string body = grouping ? group(intDigits, c.group) : intDigits;
    if (!frac.empty()) body += c.decimal + frac;
    std::string prefix(pattern.substr(0, first));
    std::string suffix(pattern.substr(last + 1));
    // In "0." the point comes after the last placeholder and so lands in suffix. Dropping it here
    // makes 2 come out as "2" and not "2.".
    auto literal = [](std::string s) {
        std::string out;
        for (char ch : s)
            if (ch != ',' && ch != '.' && ch != '\'' && ch != '"') out += ch;
        return out;
    };
    // The minus goes before the literal prefix: -5 with "$0" gives "-$5".
    std::string out = v < 0 && !zero ? "-" : "";
    out += literal(prefix);
    out += body;
    out += literal(suffix);
    return out;
}

// Accepts one letter followed by nothing or by a number that runs to the end: "N0" is standard,
// while "F2x" is left to custom. kind and precision have meaning only when this returns true.
bool isStandard(std::string_view spec, char& kind, int& precision) {
    if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0]))) return false;
    kind = spec[0];
    precision = -1;
    if (spec.size() > 1) {
        int p = 0;
        auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), p);
        if (r.ec != std::errc() || r.ptr != spec.data() + spec.size()) return false;
        precision = p;
    }
    return true;
}

}  // namespace

std::string formatNumber(double value, std::string_view spec, const Culture& culture) {
    char kind;
    int precision;
    if (spec.empty()) return standard(value, 'G', -1, culture, false);
    if (isStandard(spec, kind, precision)) return standard(value, kind, precision, culture, false);
    return custom(value, spec, culture);
}

std::string formatInteger(std::int64_t value, std::string_view spec, const Culture& culture) {
    char kind;
    int precision;
    // The plain case does not go through double, so every digit of a 64-bit value survives.
    if (spec.empty()) return std::to_string(value);
    if (isStandard(spec, kind, precision)) {
        if (kind == 'N' || kind == 'n' || kind == 'F' || kind == 'f') {
            if (precision < 0) precision = 2;
        }
        return standard(static_cast<double>(value), kind, precision, culture, true);
    }
    return custom(static_cast<double>(value), spec, culture);
}

std::string formatArgs(std::string_view fmt, const std::vector<FormatArg>& args, const Culture& culture) {
    std::string out;
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char ch = fmt[i];
        // Doubled braces have to be tested before placeholders; otherwise "{{0}}" would be taken
        // for a placeholder with a bad index instead of giving "{0}".
        if (ch == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (ch == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        std::size_t close = fmt.find('}', i);
        if (close == std::string_view::npos) {
            out += fmt.substr(i);
            break;
        }
        std::string_view ph = fmt.substr(i + 1, close - i - 1);
        std::string_view spec;
        // The format is split off before the comma is looked for, so the comma in "{0:#,##0}" is
        // not mistaken for an alignment. "{0,5:0.0}" gives spec "0.0", align 5 and index 0.
        if (auto colon = ph.find(':'); colon != std::string_view::npos) {
            spec = ph.substr(colon + 1);
            ph = ph.substr(0, colon);
        }
        int align = 0;
        if (auto comma = ph.find(','); comma != std::string_view::npos) {
            // An alignment that does not parse counts as 0, meaning no padding.
            auto a = parseInt(trim(ph.substr(comma + 1)));
            align = a.value_or(0);
            ph = ph.substr(0, comma);
        }
        auto index = parseInt(trim(ph));
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= args.size()) {
            out += fmt.substr(i, close - i + 1);
            i = close;
            continue;
        }
        const FormatArg& a = args[static_cast<std::size_t>(*index)];
        std::string piece;
        if (auto* iv = std::get_if<std::int64_t>(&a))
            piece = formatInteger(*iv, spec, culture);
        else if (auto* dv = std::get_if<double>(&a))
            piece = formatNumber(*dv, spec, culture);
        else
            piece = std::get<std::string>(a);
        // A positive width pads on the left, a negative one on the right. Width is counted in
        // bytes, and a piece that is already longer is not cut.
        if (align > 0 && static_cast<int>(piece.size()) < align)
            piece.insert(0, static_cast<std::size_t>(align) - piece.size(), ' ');
        if (align < 0 && static_cast<int>(piece.size()) < -align)
            piece.append(static_cast<std::size_t>(-align) - piece.size(), ' ');
        out += piece;
        i = close;
    }
    return out;
}

double roundHalfEven(double v) {
    // nearbyint follows the current floating-point rounding mode; the default one gives 2.5 -> 2
    // and 3.5 -> 4.
    return std::nearbyint(v);
}

int roundToInt(float v) {
    // The cast needs a finite value within the range of int.
    return static_cast<int>(std::nearbyint(v));
}

std::optional<double> parseDouble(std::string_view s) {
    std::string t = trim(s);
    // from_chars does not accept a leading plus, so it is removed first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole trimmed text must be consumed, so "1.5x" fails instead of giving 1.5.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<float> parseFloat(std::string_view s) {
    auto d = parseDouble(s);
    if (!d) return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<std::int64_t> parseInt64(std::string_view s) {
    std::string t = trim(s);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    std::int64_t v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<int> parseInt(std::string_view s) {
    auto v = parseInt64(s);
    // The range is checked at 64 bits, before narrowing: "3000000000" gives nullopt, not a wrapped
    // value.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int>(*v);
}

std::string floatToString(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so the length has to come from r.ptr.
    return std::string(buf, r.ptr);
}

std::optional<int> compareVersions(std::string_view a, std::string_view b) {
    auto parse = [](std::string_view s) -> std::optional<std::vector<int>> {
        auto parts = split(trim(s), '.');
        if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
        std::vector<int> out;
        for (auto& p : parts) {
            auto n = parseInt(p);
            // parseInt would let "+1" and "-0" through, so signs are refused by their first
            // character. Empty parts, as in "1..2", fail too.
            if (!n || *n < 0 || p.empty() || p[0] == '+' || p[0] == '-') return std::nullopt;
            out.push_back(*n);
        }
        return out;
    };
    auto va = parse(a), vb = parse(b);
    if (!va || !vb) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) {
        // A missing component counts below 0, as .NET's Version does ("1.2" < "1.2.0").
        int x = i < va->size() ? (*va)[i] : -1, y = i < vb->size() ? (*vb)[i] : -1;
        // Parts compare as numbers, so "1.10" is above "1.9". The first difference decides.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty search text would match at every position, so s is returned unchanged.
    if (from.empty()) return s;
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Skips the inserted text. Otherwise replacing "a" with "aa" would find its own output
        // again and never end.
        pos += to.size();
    }
    return s;
}

// Keeps empty parts: "a..b" gives three, a trailing separator gives an empty last one, and an
// empty input gives one empty string.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(sep, start);
        out.emplace_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

bool startsWith(std::string_view s, std::string_view p) {
    // substr stops at the end of s, so a shorter s simply compares unequal.
    return s.substr(0, p.size()) == p;
}
bool endsWith(std::string_view s, std::string_view p) {
    // The size test must come first, since the unsigned subtraction would wrap for a shorter s.
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
bool contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

}  // namespace zv::text
