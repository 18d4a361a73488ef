// What the comma-separated writer and reader share: the characters that make a field special.
// Delimiter ',' and quote '"'; a field holding any of the four is written quoted.
#pragma once
#include <array>
#include <string_view>

namespace zv {

class FileCsvBase {
public:
    // Comma, double quote, carriage return, line feed: the delimiter first, the quote second.
    static constexpr std::array<char, 4> caratteriSpeciali{',', '"', '\r', '\n'};
    static constexpr char delimitatore() { return caratteriSpeciali[0]; }
    static constexpr char virgoletta() { return caratteriSpeciali[1]; }

    static bool richiedeVirgolette(std::string_view campo) {
        return campo.find_first_of(std::string_view(caratteriSpeciali.data(), caratteriSpeciali.size())) !=
               std::string_view::npos;
    }
};

}  // namespace zv
