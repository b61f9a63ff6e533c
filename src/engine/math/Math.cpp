/*
 * Implements the scalar, rounding, vector and rotation helpers, with degenerate input given a
 * defined result instead of a division by zero or a NaN where the code checks for it.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float ShortestLength = 1e-5F;

template <class Vector>
Vector UnitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector(0.0F);
}

}  // namespace

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float factor)
{
    return LerpUnclamped(from, to, glm::smoothstep(0.0F, 1.0F, factor));
}

float Repeat(float value, float length)
{
    // `floor` rounds towards negative infinity, so negative values wrap upwards: -1 with length 3
    // gives 2.
    return length > 0.0F ? value - std::floor(value / length) * length : 0.0F;
}

bool Approximately(float a, float b)
{
    constexpr float RelativeTolerance = 1e-6F;
    // The tolerance scales with the larger value, so next to 0 only 0 itself passes.
    return std::abs(a - b) <= RelativeTolerance * std::max(std::abs(a), std::abs(b));
}

bool Approximately(Vec3 a, Vec3 b)
{
    return glm::distance(a, b) < ShortestLength;
}

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value)
{
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

Vec2 Normalized(Vec2 vector)
{
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    constexpr float AlmostOne = 0.999999F;
    constexpr float FullTurn = 360.0F;
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    // Rounding can push the entry slightly past 1, where `asin` would give a NaN.
    const float sineOfX = std::clamp(-matrix[2][1], -1.0F, 1.0F);
    // Looking straight up or down, y and z turn about the same axis; y then takes it all.
    Vec3 angles =
        std::abs(sineOfX) < AlmostOne
            ? Vec3(std::asin(sineOfX), std::atan2(matrix[2][0], matrix[2][2]), std::atan2(matrix[0][1], matrix[1][1]))
            : Vec3(std::asin(sineOfX), std::atan2(-matrix[0][2], matrix[0][0]), 0.0F);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // The angles reach down to -180, so a full turn is added before the remainder is taken:
        // -90 becomes 270.
        angles[axis] = std::fmod(glm::degrees(angles[axis]) + FullTurn, FullTurn);
    }
    return angles;
}

float PerlinNoise(float x, float y)
{
    return 0.5F + 0.5F * glm::perlin(Vec2(x, y));
}

}  // namespace engine
