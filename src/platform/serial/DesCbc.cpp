/*
 * Enciphers and deciphers whole buffers, checking the key first and keeping no state between
 * calls. Encryption pads a copy of the input and works in place; decryption checks the length,
 * deciphers into a new buffer and strips the padding only when all its bytes agree.
 */
#include "platform/serial/DesCbc.hpp"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace zv {
namespace {

// nettle returns 0 for a weak key, which is treated as a refusal.
bool setKey(des_ctx& ctx, const DesCbc::Block& key, std::string* error) {
    if (des_set_key(&ctx, key.data())) return true;
    if (error) *error = "the key is a weak DES key";
    return false;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DesCbc::encrypt(const Block& key, const Block& iv,
                                                         std::span<const std::uint8_t> plain, std::string* error) {
    des_ctx ctx;
    if (!setKey(ctx, key, error)) return std::nullopt;
    // A full block is added when the size is already a multiple of 8: 13 bytes gain three bytes of
    // 3, 16 gain eight bytes of 8.
    const std::size_t pad = blockSize - plain.size() % blockSize;
    std::vector<std::uint8_t> buffer(plain.begin(), plain.end());
    buffer.insert(buffer.end(), pad, static_cast<std::uint8_t>(pad));
    // nettle updates the vector as it goes, so it gets a copy.
    Block chain = iv;
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), blockSize, chain.data(), buffer.size(),
                buffer.data(), buffer.data());
    return buffer;
}

std::optional<std::vector<std::uint8_t>> DesCbc::decrypt(const Block& key, const Block& iv,
                                                         std::span<const std::uint8_t> cipher, std::string* error) {
    des_ctx ctx;
    if (!setKey(ctx, key, error)) return std::nullopt;
    if (cipher.empty() || cipher.size() % blockSize != 0) {
        if (error)
            *error = "enciphered data of " + std::to_string(cipher.size()) + " bytes is not a whole number of blocks";
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer(cipher.size());
    Block chain = iv;
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), blockSize, chain.data(), cipher.size(),
                buffer.data(), cipher.data());
    const std::uint8_t pad = buffer.back();
    // The range check must come first: with pad at most 8 and the buffer at least 8 bytes, the
    // loop stays inside it.
    bool good = pad >= 1 && pad <= blockSize;
    for (std::size_t i = 0; good && i < pad; ++i) good = buffer[buffer.size() - 1 - i] == pad;
    if (!good) {
        if (error) *error = "padding is invalid";
        return std::nullopt;
    }
    buffer.resize(buffer.size() - pad);
    return buffer;
}

}  // namespace zv
