/*
 * Checks DES in CBC mode against a known block, then by encrypting and decrypting lengths around
 * the block size, and last with input that must be refused. Results are optional-like: a refusal
 * gives an empty result and puts the reason in the error string.
 */
#include <gtest/gtest.h>

#include "platform/serial/DesCbc.hpp"

namespace zv {
namespace {

using Block = DesCbc::Block;
const Block classicKey{0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
const Block zeroIv{};
const Block iv{'8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

std::vector<std::uint8_t> counting(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return v;
}

TEST(DesCbc, KnownAnswerForOneBlock) {
    // With a zero vector the first CBC block is the plain DES block: the classic worked example.
    const std::vector<std::uint8_t> plain{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const auto cipher = DesCbc::encrypt(classicKey, zeroIv, plain);
    ASSERT_TRUE(cipher);
    // Eight bytes already fill a block, so padding adds a whole second one.
    ASSERT_EQ(cipher->size(), 16u);
    EXPECT_EQ(std::vector<std::uint8_t>(cipher->begin(), cipher->begin() + 8),
              (std::vector<std::uint8_t>{0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05}));
}

TEST(DesCbc, PaddingAddsOneToEightBytes) {
    for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 100u}) {
        const auto plain = counting(n);
        const auto cipher = DesCbc::encrypt(classicKey, iv, plain);
        ASSERT_TRUE(cipher);
        // For example, 7 bytes give 8, while 0 bytes give 8 and 8 bytes give 16.
        EXPECT_EQ(cipher->size(), (n / 8 + 1) * 8) << n;
        const auto back = DesCbc::decrypt(classicKey, iv, *cipher);
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, plain);
    }
}

TEST(DesCbc, ParityBitsOfTheKeyAreIgnored) {
    Block flipped = classicKey;
    // The lowest bit of each key byte is parity and takes no part in the DES key schedule.
    for (auto& b : flipped) b ^= 1;
    const auto plain = counting(20);
    EXPECT_EQ(DesCbc::encrypt(classicKey, iv, plain), DesCbc::encrypt(flipped, iv, plain));
}

TEST(DesCbc, RefusesBadInput) {
    const auto cipher = *DesCbc::encrypt(classicKey, iv, counting(20));
    std::string error;
    const Block otherKey{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    // A wrong key shows only through the padding of the decrypted data, so this check depends on
    // these particular fixed inputs.
    EXPECT_FALSE(DesCbc::decrypt(otherKey, iv, cipher, &error));
    EXPECT_EQ(error, "padding is invalid");

    auto shortened = cipher;
    shortened.pop_back();
    EXPECT_FALSE(DesCbc::decrypt(classicKey, iv, shortened, &error));
    EXPECT_NE(error.find("not a whole number of blocks"), std::string::npos);
    // Even an empty plaintext encrypts to one block, so empty ciphertext is invalid.
    EXPECT_FALSE(DesCbc::decrypt(classicKey, iv, {}, &error));

    const Block weak{0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01};
    EXPECT_FALSE(DesCbc::encrypt(weak, iv, counting(3), &error));
    EXPECT_EQ(error, "the key is a weak DES key");
}

}  // namespace
}  // namespace zv
