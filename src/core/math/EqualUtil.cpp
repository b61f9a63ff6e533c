/*
 * Compares points, lengths, directions, segments and lines within a tolerance. The line tests
 * build on each other: `AreLinesSame` needs equal directions and then checks that a point of the
 * second line lies on the first.
 */
#include "core/math/EqualUtil.h"

#include "core/math/VectorUtil.h"

namespace VEXO::Core::Math::EqualUtil {

bool AreSamePoint(Vec2 a, Vec2 b, float epsilon)
{
    return glm::distance(a, b) < epsilon;
}

bool AreSameLength(float a, float b, float epsilon)
{
    return std::abs(a - b) < epsilon;
}

bool AreParallel(Vec2 directionA, Vec2 directionB, float radianEpsilon)
{
    return std::abs(VectorUtil::GetAngle(directionA, directionB, false)) < radianEpsilon;
}

bool AreTwoSegmentsAtSamePlace(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2)
{
    // Tries the ends in both pairings, because the second segment may run the other way.
    return (AreSamePoint(a1, b1, Tolerance) && AreSamePoint(a2, b2, Tolerance)) ||
           (AreSamePoint(a1, b2, Tolerance) && AreSamePoint(a2, b1, Tolerance));
}

bool AreLinesParallel(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, float epsilon)
{
    const auto vanishes = [epsilon](Vec2 gap) { return std::abs(gap.x) < epsilon && std::abs(gap.y) < epsilon; };
    const Vec2 a = Normalized(a2 - a1);
    const Vec2 b = Normalized(b2 - b1);
    // Unit vectors of parallel lines are equal or opposite, so either their difference or their
    // sum vanishes: (1, 0) and (-1, 0) add up to (0, 0).
    return vanishes(a - b) || vanishes(a + b);
}

bool AreLinesSame(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2)
{
    // A point that coincides with a1 gives no direction to compare, but is on the line.
    return AreLinesParallel(a1, a2, b1, b2, Tolerance) &&
           (AreSamePoint(a1, b2, Tolerance) || AreLinesParallel(a1, a2, a1, b2, Tolerance));
}

}  // namespace VEXO::Core::Math::EqualUtil
