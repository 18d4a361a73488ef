// UTF-8 walking shared by the text formats: strict decoding (no overlongs, no surrogates,
// nothing above U+10FFFF) and repair of invalid input.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv::utf8 {

// Decodes the code point at `pos` and moves `pos` past it; an invalid sequence gives nullopt
// and moves `pos` by one byte. `pos` must be below s.size().
std::optional<char32_t> next(std::string_view s, std::size_t& pos);

bool isValid(std::string_view s);

// `s` with every invalid byte replaced by U+FFFD, as a UTF-16 based platform would encode it.
std::string repaired(std::string_view s);

}  // namespace zv::utf8
