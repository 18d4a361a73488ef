// Text helpers the game relies on: C#-style composite formatting ("{0:000000000}", "{0:00}:{1:00}",
// "{1:0.}", "{0:N0}"), named cultures for number grouping, round-half-to-even, parsing that ignores
// the process locale ("." is the decimal point), and version-string comparison.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace zv::text {

struct Culture {
    std::string group = ",";
    std::string decimal = ".";
    // "" or "en": invariant; "de", "it", "es": "." groups, "," decimals; "fr": narrow no-break space
    // groups, "," decimals. Unknown names fall back to invariant.
    static Culture byName(std::string_view name);
};

using FormatArg = std::variant<std::int64_t, double, std::string>;

// Formats one value with a .NET numeric format string: standard ("N0", "F2", "D3", "G") or custom
// ("000000000", "0.", "0.00", "#,##0"). Midpoints round away from zero, as .NET formatting does.
std::string formatNumber(double value, std::string_view spec, const Culture& culture = {});
std::string formatInteger(std::int64_t value, std::string_view spec, const Culture& culture = {});

// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for braces. A bad index or an
// unclosed brace leaves the placeholder as it stands.
std::string formatArgs(std::string_view fmt, const std::vector<FormatArg>& args, const Culture& culture = {});

template <class T>
FormatArg toFormatArg(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return std::string(v ? "True" : "False");
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(v);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(v);
    else
        return std::string(v);
}

template <class... A>
std::string format(std::string_view fmt, const A&... args) {
    return formatArgs(fmt, {toFormatArg(args)...});
}
template <class... A>
std::string formatIn(const Culture& culture, std::string_view fmt, const A&... args) {
    return formatArgs(fmt, {toFormatArg(args)...}, culture);
}

// Math.Round: halves go to the even neighbour.
double roundHalfEven(double v);
int roundToInt(float v);

std::optional<double> parseDouble(std::string_view s);
std::optional<float> parseFloat(std::string_view s);
std::optional<int> parseInt(std::string_view s);
std::optional<std::int64_t> parseInt64(std::string_view s);
// The shortest text that reads back as the same float, with "." as decimal point.
std::string floatToString(float v);

// Compares "major.minor[.build[.revision]]" numerically: <0, 0, >0; nullopt when either is not a
// version string.
std::optional<int> compareVersions(std::string_view a, std::string_view b);

std::string replaceAll(std::string s, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view s, char sep);
std::string trim(std::string_view s);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
bool contains(std::string_view s, std::string_view part);

}  // namespace zv::text
