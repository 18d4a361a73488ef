/*
 * Hashes the input in one pass through nettle and spells each digest byte as two hexadecimal
 * digits.
 */
#include "platform/serial/Md5.hpp"

#include <nettle/md5.h>

#include <cstdint>

namespace zv {

std::string Md5::hex(std::string_view data) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, data.size(), reinterpret_cast<const std::uint8_t*>(data.data()));
    std::uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * MD5_DIGEST_SIZE);
    for (std::uint8_t b : digest) {
        // High half first, so byte 0x0A gives "0a".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

}  // namespace zv
