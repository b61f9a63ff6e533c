/*
 * Tests, combines and resizes axis-aligned rectangles, working mostly on their minimum and maximum
 * corners and returning new rectangles.
 */
#include "core/math/RectUtil.h"

namespace VEXO::Core::Math::RectUtil {

bool RectContainsPnt(const Rect& rect, Vec2 point, float margin)
{
    return ExpandRect(rect, margin).Contains(point);
}

bool RectContainsRect(const Rect& outer, const Rect& inner)
{
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

float DistToRect(const Rect& rect, Vec2 point)
{
    // On each axis at most one difference is positive, and inside the rectangle neither is, which
    // the 0 below covers. From (0, 0) to (4, 2), the point (7, 3) has the gaps 3 and 1, so the
    // result is 3.
    const Vec2 gap = glm::max(rect.Min() - point, point - rect.Max());
    return std::max({gap.x, gap.y, 0.0F});
}

Rect Union(const Rect& a, const Rect& b)
{
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Intersection(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Without the outer maximum, rectangles that are apart would give a negative size; they give
    // an empty one at `min` instead.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect ZoomRect(const Rect& rect, float factor)
{
    return ZoomRect(rect, factor, factor);
}

Rect ZoomRect(const Rect& rect, float widthFactor, float heightFactor)
{
    const Vec2 size = rect.Size() * Vec2(widthFactor, heightFactor);
    // Half of the lost size goes to each side, which keeps the centre.
    const Vec2 corner = rect.Min() + (rect.Size() - size) * 0.5F;
    return {corner.x, corner.y, size.x, size.y};
}

Rect ExpandRect(const Rect& rect, float margin)
{
    return {rect.x - margin, rect.y - margin, rect.width + 2.0F * margin, rect.height + 2.0F * margin};
}

}  // namespace VEXO::Core::Math::RectUtil
