// Random numbers. `Random` is the engine's shared generator (the game reseeds it from the wall clock
// before many draws); `RandomGenerator` is a separate one for components that keep their own.
#pragma once
#include <cstdint>

#include "platform/core/Math.hpp"

namespace zv {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 1) { initState(seed); }
    void initState(std::uint32_t seed);
    std::uint32_t next();
    // [min, maxExclusive); returns min when maxExclusive <= min.
    int range(int min, int maxExclusive);
    // [min, max], both ends included.
    float range(float min, float max);
    float value();  // [0, 1]
    Vec2 insideUnitCircle();

private:
    std::uint32_t s_[4];
};

class Random {
public:
    // The shared generator's seed at program start (and after resetProcessState).
    static constexpr std::uint32_t kStartSeed = 12345;
    static void initState(std::uint32_t seed) { shared().initState(seed); }
    static int range(int min, int maxExclusive) { return shared().range(min, maxExclusive); }
    static float range(float min, float max) { return shared().range(min, max); }
    static float value() { return shared().value(); }
    static Vec2 insideUnitCircle() { return shared().insideUnitCircle(); }
    static RandomGenerator& shared();
    // The millisecond clock the game reseeds from, the only clock game code reads. Window runs (and
    // code with no engine): the real wall clock, milliseconds since 1970. Headless runs: the engine's
    // start millisecond (EngineOptions::seed) plus its unscaled time in whole milliseconds, so every
    // call within one frame gives the same value and a run repeats exactly.
    static std::int64_t wallClockMilliseconds();
};

}  // namespace zv
