// MD5 digests over nettle (for names, never for security).
#pragma once
#include <string>
#include <string_view>

namespace zv {

class Md5 {
public:
    // The digest of the bytes of `data` as 32 lowercase hexadecimal digits.
    static std::string hex(std::string_view data);
};

}  // namespace zv
