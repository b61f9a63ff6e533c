// Clamping.
#pragma once

#include <algorithm>

#include "core/Engine.h"

namespace VEXO::Core::Math::MathUtil {

/// When the limits cross, `max` wins.
constexpr float Within(float value, float min, float max)
{
    return std::min(std::max(value, min), max);
}

constexpr int Within(int value, int min, int max)
{
    return std::min(std::max(value, min), max);
}

constexpr float AsPercent(float value)
{
    return Clamp01(value);
}

}  // namespace VEXO::Core::Math::MathUtil
