// A rectangle of the plane, turned by an angle.
#pragma once

#include <array>

#include "core/Engine.h"

namespace VEXO::Core::Math {

class OBB2D {
public:
    static bool OBBIntersectOBB(Vec2 center1, Vec2 size1, float angle1, Vec2 center2, Vec2 size2, float angle2);

    /// The sizes are positive, and the angle is in radians.
    OBB2D(Vec2 center, float width, float height, float angle);

    Vec2 Center() const { return center; }
    /// Only changes what `Center` answers: the box stays where it is.
    void SetCenter(Vec2 value) { center = value; }
    /// Anticlockwise from the one that was the lower left before turning.
    const std::array<Vec2, 4>& Corners() const { return m_ACorners; }
    std::array<Vec2, 4>& Corners() { return m_ACorners; }

    /// These measure to the outline, also from inside.
    Vec2 ClosestPoint2(Vec2 point) const;
    Vec3 ClosestPoint3(Vec3 point) const { return {ClosestPoint2(Vec2(point)), point.z}; }
    float DistanceFromPoint(Vec2 point) const { return glm::distance(ClosestPoint2(point), point); }
    float DistanceFromPoint(Vec3 point) const { return DistanceFromPoint(Vec2(point)); }

    /// Touching counts.
    bool ContainsPnt(Vec2 point) const;
    bool Overlaps(const OBB2D& other) const { return Overlaps_LL(other) && other.Overlaps_LL(*this); }

    Bounds GetBounds() const;

private:
    /// Whether neither of this box's own axes separates the two.
    bool Overlaps_LL(const OBB2D& other) const;

    std::array<Vec2, 4> m_ACorners;
    Vec2 center;
    /// Scaled so that the box projects onto [origin, origin + 1].
    std::array<Vec2, 2> m_AAxis;
    std::array<float, 2> m_Origin{};
};

}  // namespace VEXO::Core::Math

namespace VEXO::Geometry {

/// The same box under the names that older code knows.
class OBB2D {
public:
    OBB2D(Vec2 center, float width, float height, float angle) : m_TheGood(center, width, height, angle) {}

    const std::array<Vec2, 4>& Corners() const { return m_TheGood.Corners(); }
    Vec2 ClosestPoint2(Vec2 point) const { return m_TheGood.ClosestPoint2(point); }
    Vec3 ClosestPoint3(Vec3 point) const { return m_TheGood.ClosestPoint3(point); }
    float GetDstFromPoint(Vec2 point) const { return m_TheGood.DistanceFromPoint(point); }
    float GetDstFromPoint(Vec3 point) const { return m_TheGood.DistanceFromPoint(point); }
    bool ContainPnt(Vec2 point) const { return m_TheGood.ContainsPnt(point); }
    bool Overlaps(const OBB2D& other) const { return m_TheGood.Overlaps(other.m_TheGood); }
    Bounds GetBounds() const { return m_TheGood.GetBounds(); }

private:
    Core::Math::OBB2D m_TheGood;
};

}  // namespace VEXO::Geometry
