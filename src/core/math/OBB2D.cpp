/*
 * Represents a turned rectangle by its corners plus two scaled axes, and answers overlap,
 * containment, nearest-point and bounds queries from them. The constructor computes the corners
 * first, then derives each axis and the box's offset along it from those corners. Containment and
 * overlap need only dot products against the axes, while the nearest point and the bounds come
 * straight from the corners.
 */
#include "core/math/OBB2D.h"

#include <algorithm>

#include "core/math/GeometryUtil.h"
#include "core/math/LPointUtil.h"
#include "core/math/VectorUtil.h"

namespace VEXO::Core::Math {

bool OBB2D::OBBIntersectOBB(Vec2 center1, Vec2 size1, float angle1, Vec2 center2, Vec2 size2, float angle2)
{
    return OBB2D(center1, size1.x, size1.y, angle1).Overlaps(OBB2D(center2, size2.x, size2.y, angle2));
}

OBB2D::OBB2D(Vec2 center, float width, float height, float angle) : center(center)
{
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const Vec2 x = direction * width * 0.5F;
    const Vec2 y = VectorUtil::Perpendicular(direction) * height * 0.5F;
    m_ACorners = {center - x - y, center + x - y, center + x + y, center - x + y};
    m_AAxis = {m_ACorners[1] - m_ACorners[0], m_ACorners[3] - m_ACorners[0]};
    for (std::size_t axis = 0; axis < m_AAxis.size(); ++axis) {
        // Dividing an edge by its squared length makes the box exactly 1 long in projection. A box
        // from x = 2 to x = 6 has the edge (4, 0), which becomes (0.25, 0), so its corners project
        // onto 0.5 and 1.5. A size of 0 would divide by zero here.
        m_AAxis[axis] /= glm::dot(m_AAxis[axis], m_AAxis[axis]);
        m_Origin[axis] = glm::dot(m_ACorners[0], m_AAxis[axis]);
    }
}

Vec2 OBB2D::ClosestPoint2(Vec2 point) const
{
    std::array<Vec2, 4> feet;
    for (std::size_t edge = 0; edge < feet.size(); ++edge) {
        // The remainder closes the outline: edge 3 runs from corner 3 back to corner 0.
        feet[edge] = GeometryUtil::PntProjectedOnSegment(point, m_ACorners[edge], m_ACorners[(edge + 1) % feet.size()]);
    }
    return std::ranges::min(feet, {}, [point](Vec2 foot) { return glm::distance(foot, point); });
}

bool OBB2D::ContainsPnt(Vec2 point) const
{
    for (std::size_t axis = 0; axis < m_AAxis.size(); ++axis) {
        const float along = glm::dot(point, m_AAxis[axis]);
        if (along < m_Origin[axis] || along > m_Origin[axis] + 1.0F) {
            return false;
        }
    }
    return true;
}

Bounds OBB2D::GetBounds() const
{
    std::vector<Vec3> corners;
    for (const Vec2& corner : m_ACorners) {
        corners.emplace_back(corner, 0.0F);
    }
    return LPointUtil::ComputeBounds(corners);
}

bool OBB2D::Overlaps_LL(const OBB2D& other) const
{
    // A gap along one axis is enough to separate the boxes. `Overlaps` swaps the boxes for a
    // second call, because the other box's axes may show a gap that these do not.
    for (std::size_t axis = 0; axis < m_AAxis.size(); ++axis) {
        const auto along = [&](Vec2 corner) { return glm::dot(corner, m_AAxis[axis]); };
        const auto [lowest, highest] = std::ranges::minmax(other.m_ACorners, {}, along);
        if (along(lowest) > m_Origin[axis] + 1.0F || along(highest) < m_Origin[axis]) {
            return false;
        }
    }
    return true;
}

}  // namespace VEXO::Core::Math
