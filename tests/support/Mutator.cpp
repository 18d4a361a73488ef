/*
 * Damages a byte buffer at random places to produce broken input for loaders. The call operators
 * work on a copy and apply `damage` several times, each pass seeing the result of the one before.
 * All choices draw from the one generator, so every call moves the sequence on for the next.
 */
#include "support/Mutator.hpp"

#include <algorithm>

namespace zv::test {

std::vector<std::uint8_t> Mutator::operator()(std::vector<std::uint8_t> bytes) {
    const int times = 1 + static_cast<int>(rng_() % 4);
    // A cut or a deletion can empty the buffer. The loop must then stop, because `damage` takes a
    // remainder by the size.
    for (int i = 0; i < times && !bytes.empty(); ++i) damage(bytes);
    return bytes;
}

std::string Mutator::operator()(const std::string& text) {
    const auto out = (*this)(std::vector<std::uint8_t>(text.begin(), text.end()));
    return std::string(out.begin(), out.end());
}

void Mutator::damage(std::vector<std::uint8_t>& b) {
    const std::size_t at = rng_() % b.size();
    const auto where = b.begin() + static_cast<std::ptrdiff_t>(at);
    switch (rng_() % 8) {
        case 0:
            b[at] ^= static_cast<std::uint8_t>(1u << (rng_() % 8));
            break;
        case 1:
            b[at] = static_cast<std::uint8_t>(rng_());
            break;
        case 2:
            b.resize(at);
            break;
        case 3:
            b.insert(where, static_cast<std::uint8_t>(rng_()));
            break;
        case 4:
            b.erase(where);
            break;
        // Writes the value low byte first, so 0x7FFFFFFF becomes FF FF FF 7F, and drops bytes that
        // would pass the end.
        case 5: {
            const std::int32_t extremes[] = {0, -1, 1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000), 11, 255};
            const std::int32_t v = extremes[rng_() % 7];
            for (std::size_t k = 0; k < 4 && at + k < b.size(); ++k)
                b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
            break;
        }
        case 6: {  // a slice repeated many times: deep nesting, long lines
            const std::size_t length = 1 + rng_() % std::min<std::size_t>(16, b.size() - at);
            // Copied out first, since a vector cannot insert a range of its own elements. At most
            // 16 x 2000 = 32000 bytes are added.
            const std::vector<std::uint8_t> slice(where, where + static_cast<std::ptrdiff_t>(length));
            const int copies = 1 + static_cast<int>(rng_() % 2000);
            std::vector<std::uint8_t> run;
            run.reserve(slice.size() * static_cast<std::size_t>(copies));
            for (int c = 0; c < copies; ++c) run.insert(run.end(), slice.begin(), slice.end());
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
            break;
        }
        default: {  // a huge number
            // Up to 24 nines, more than a 64-bit integer can hold.
            const std::string digits = (rng_() % 2 ? "-" : "") + std::string(1 + rng_() % 24, '9');
            b.insert(where, digits.begin(), digits.end());
            break;
        }
    }
}

}  // namespace zv::test
