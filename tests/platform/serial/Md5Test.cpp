/*
 * Compares MD5 hex digests with fixed values for empty, short, non-ASCII and 200-byte input; the
 * last exceeds the 64-byte MD5 block and so runs through several rounds of input.
 */
#include <gtest/gtest.h>

#include "platform/serial/Md5.hpp"

namespace zv {
namespace {

TEST(Md5, HexDigests) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},          {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"dati.data", "fd3e7838003d525e1f82058864165932"}, {std::string(200, 'a'), "887f30b43b2867f4a9accceee7d16e6c"},
        {"\xC3\xA8", "0a35e149dbbb2d10d744bf675c7744b1"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Md5::hex(in), out) << in.size() << " bytes";
}

}  // namespace
}  // namespace zv
