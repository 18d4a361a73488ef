// DES in CBC mode with PKCS#7 padding, over nettle. Keys are 8 bytes whose parity bits are
// ignored; weak and semi-weak keys are refused, as common platform ciphers refuse them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zv {

class DesCbc {
public:
    static constexpr std::size_t blockSize = 8;
    using Block = std::array<std::uint8_t, blockSize>;

    // Ciphertext of `plain` padded with 1 to 8 bytes, so always a non-empty multiple of 8.
    // nullopt (with `error`) only for a weak key.
    static std::optional<std::vector<std::uint8_t>> encrypt(const Block& key, const Block& iv,
                                                            std::span<const std::uint8_t> plain,
                                                            std::string* error = nullptr);

    // Plaintext with the padding removed; nullopt (with `error`) for a weak key, a length that is
    // not a non-empty multiple of 8, or padding that is not well formed (the usual sign of a
    // wrong key or a damaged file).
    static std::optional<std::vector<std::uint8_t>> decrypt(const Block& key, const Block& iv,
                                                            std::span<const std::uint8_t> cipher,
                                                            std::string* error = nullptr);
};

}  // namespace zv
