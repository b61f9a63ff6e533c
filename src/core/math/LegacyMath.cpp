/*
 * Offers clamping, point-list, perpendicular and rectangle helpers under the names `MathUtil` and
 * `RectUtil`. Most hand their arguments on to the math modules or to `Rect`, so the rules of those
 * apply here too.
 */
#include "core/math/LegacyMath.h"

using namespace engine;

namespace MathUtil {

float Within(float value, float min, float max)
{
    // Stays defined when `min` exceeds `max`, unlike `std::clamp`: Within(5, 10, 3) gives 10.
    return value < min ? min : std::min(value, max);
}

int Within(int value, int min, int max)
{
    return value < min ? min : std::min(value, max);
}

Vec3 GetSegVector(const std::vector<Vec3>& points)
{
    if (points.empty()) {
        throw ArgumentError("A segment needs at least one point.");
    }
    // Only the two ends count, and a single point gives the zero vector.
    return points.back() - points.front();
}

Vec2 GetAverage(const std::vector<Vec2>& points, int first, int last)
{
    return ComputeGravityCenter(points, first, last);
}

void MinMaxVector3(const std::vector<Vec3>& points, Vec3& min, Vec3& max)
{
    // Throws for an empty list before `min` and `max` are touched. Both get a z of 0, whatever the
    // points have.
    const Bounds bounds = Math::LPointUtil::ComputeBounds(points);
    min = bounds.Min();
    max = bounds.Max();
}

Vec2 ComputeOrtho(Vec2 vector)
{
    return Math::VectorUtil::Perpendicular(vector);
}

Vec2 ComputePerpendicular(Vec2 vector)
{
    return Math::VectorUtil::Perpendicular(vector);
}

Vec2 ComputePerpendicular(Vec2 from, Vec2 to)
{
    return Math::VectorUtil::Perpendicular(from, to);
}

bool RectIntersectRect(Vec2 center1, Vec2 size1, float angle1, Vec2 center2, Vec2 size2, float angle2)
{
    return Math::OBB2D::OBBIntersectOBB(center1, size1, angle1, center2, size2, angle2);
}

bool RectIntersectRect(const std::vector<Vec2>&, const std::vector<Vec2>&)
{
    return false;
}

}  // namespace MathUtil

namespace RectUtil {

bool RctCrossRct(const Rect& a, const Rect& b)
{
    return a.Overlaps(b);
}

Rect SyncRectCenter(const Rect& rect, Vec2 center)
{
    // A `Rect` is built from its lower corner, so half the size is taken off: a 4 by 2 rectangle
    // centred on (10, 10) starts at (8, 9).
    return {center.x - rect.width * 0.5F, center.y - rect.height * 0.5F, rect.width, rect.height};
}

Vec2 GetPosFromRect(const Rect& rect)
{
    return rect.Min();
}

Vec2 GetSizeFromRect(const Rect& rect)
{
    return rect.Size();
}

}  // namespace RectUtil
