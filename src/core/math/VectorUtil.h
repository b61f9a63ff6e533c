// Operations on vectors of the plane.
#pragma once

#include <cmath>

#include "core/Engine.h"

namespace VEXO::Core::Math::VectorUtil {

inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

inline Vec2 Middle(Vec2 a, Vec2 b)
{
    return (a + b) * 0.5F;
}

/// A quarter turn anticlockwise.
inline Vec2 Perpendicular(Vec2 vector)
{
    return {-vector.y, vector.x};
}

inline Vec2 Perpendicular(Vec2 from, Vec2 to)
{
    return Perpendicular(to - from);
}

/// Clockwise, unlike the other angles here.
inline Vec2 Rotate(Vec2 vector, float radians)
{
    return vector * std::cos(radians) - Perpendicular(vector) * std::sin(radians);
}

/// The signed angle from one vector to the other, anticlockwise positive.
inline float GetAngle(Vec2 from, Vec2 to, bool inDegrees)
{
    const float radians = std::atan2(Cross(from, to), glm::dot(from, to));
    return inDegrees ? glm::degrees(radians) : radians;
}

}  // namespace VEXO::Core::Math::VectorUtil
