// Comparisons within a tolerance, which is absolute and exclusive.
#pragma once

#include "core/Engine.h"

namespace VEXO::Core::Math::EqualUtil {

/// Used by the geometry wherever the caller gives none.
inline constexpr float Tolerance = 0.001F;

bool AreSamePoint(Vec2 a, Vec2 b, float epsilon);
bool AreSameLength(float a, float b, float epsilon);
/// Opposite directions do not count.
bool AreParallel(Vec2 directionA, Vec2 directionB, float radianEpsilon);

/// These three ignore which way each segment or line runs.
bool AreTwoSegmentsAtSamePlace(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool AreLinesParallel(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, float epsilon);
bool AreLinesSame(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

}  // namespace VEXO::Core::Math::EqualUtil
