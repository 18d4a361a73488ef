// Seeded random damage for the mutation tests of every loader that reads outside files: bit
// flips, random bytes, cuts, insertions, deletions, extreme 32-bit integers, repeated slices (deep
// nesting, long lines) and long digit runs (huge numbers). The same seed gives the same sequence.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zv::test {

class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : rng_(seed) {}

    // One to four damages to a copy of `bytes`.
    std::vector<std::uint8_t> operator()(std::vector<std::uint8_t> bytes);
    std::string operator()(const std::string& text);

private:
    void damage(std::vector<std::uint8_t>& b);

    std::mt19937 rng_;
};

}  // namespace zv::test
