#include "platform/core/Random.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Engine.hpp"

namespace zv {

void RandomGenerator::initState(std::uint32_t seed) {
    // xorshift128 seeded through a linear congruence, so nearby seeds give unrelated streams.
    s_[0] = seed;
    for (int i = 1; i < 4; ++i) s_[i] = 1812433253u * (s_[i - 1] ^ (s_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t RandomGenerator::next() {
    std::uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

int RandomGenerator::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float RandomGenerator::value() {
    return static_cast<float>(next() & 0x7FFFFF) / static_cast<float>(0x7FFFFF);
}

float RandomGenerator::range(float min, float max) {
    // The product can round past `max`; the ends are promised, so hold it inside.
    float v = min + (max - min) * value();
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vec2 RandomGenerator::insideUnitCircle() {
    float a = range(0.0f, 2.0f * kPi);
    float r = std::sqrt(value());
    return {std::cos(a) * r, std::sin(a) * r};
}

RandomGenerator& Random::shared() {
    static RandomGenerator g(kStartSeed);
    return g;
}

std::int64_t Random::wallClockMilliseconds() {
    if (Engine* e = Engine::instance(); e && e->options().headless) {
        // The small bias keeps a whole millisecond reached by summed frame deltas from reading as one less.
        const double ms = std::floor(e->clock().unscaledTime * 1000.0 + 1e-3);
        return static_cast<std::int64_t>(e->options().seed) + static_cast<std::int64_t>(ms);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace zv
