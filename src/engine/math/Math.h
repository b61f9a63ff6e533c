// Vectors, rotations and the number helpers that go with them. Angles are in degrees; y points up.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float factor)
{
    return from + (to - from) * factor;
}

/// The factor is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float factor)
{
    return LerpUnclamped(from, to, Clamp01(factor));
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float factor);
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
bool Approximately(float a, float b);
/// Whether two points are less than 0.00001 apart.
bool Approximately(Vec3 a, Vec3 b);

/// These four saturate, and give 0 for a NaN. Rounding is half-to-even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);

/// Smooth noise in about [0, 1].
float PerlinNoise(float x, float y);

}  // namespace engine

template <glm::length_t Length>
struct std::hash<glm::vec<Length, int>> {
    std::size_t operator()(const glm::vec<Length, int>& cell) const noexcept
    {
        constexpr std::size_t LargePrime = 1'000'003;
        std::size_t hash = 0;
        for (glm::length_t axis = 0; axis < Length; ++axis) {
            hash = hash * LargePrime + static_cast<unsigned>(cell[axis]);
        }
        return hash;
    }
};
