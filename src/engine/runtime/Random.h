#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace engine {

/// A seedable generator that gives the same numbers on every platform. Each thread needs its own.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator(seed) {}

    /// In [0, 1).
    float Value();
    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    /// 32 random bits, such as the seed of another generator.
    std::uint32_t Bits() { return static_cast<std::uint32_t>(generator()); }

private:
    std::mt19937 generator;
};

/// The main thread's generator.
Random& GetRandom();

}  // namespace engine
