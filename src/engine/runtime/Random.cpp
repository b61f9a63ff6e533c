#include "engine/runtime/Random.h"

#include <cmath>

namespace engine {

// The standard distributions are left to each library, so they would not repeat a run elsewhere.
float Random::Value()
{
    constexpr int SpareBits = 8;
    return static_cast<float>(Bits() >> SpareBits) * 0x1p-24F;
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Bits() * count) >> 32));
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0F, 2.0F * Pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace engine
