// A polyline with plain or rounded corners, in its object's plane, that is sampled by a fraction of its length.
#pragma once

#include "engine/graphics/Camera.h"
#include "presentation/effects/AnchorPoint.h"

namespace VEXO::Castellune {

/// A sample is a ray: a point of the line, and the unit normal on its left.
class Line final : public Component {
public:
    using Anchor = std::shared_ptr<AnchorPoint>;

    static void Describe(TypeBuilder<Line>& type);

    const std::vector<Anchor>& AnchorPoints() const { return InternalAnchorPoints; }
    /// Null outside the list, and beyond the ends of an open line.
    Anchor GetNextPoint(int index) const { return Neighbour(index, 1); }
    Anchor GetPreviousPoint(int index) const { return Neighbour(index, -1); }

    /// These two both append, and link only roughly: `ReasignNeighbourPoints` makes the links follow the list.
    void AddPointAtTheEnd(Vec2 position);
    void InsertPointAtIndex(int index, Vec2 position);
    void RemovePoint(int index);
    void ReasignNeighbourPoints();

    /// The short way for content: the anchors as bare positions, rounded into one smooth curve.
    std::vector<Vec2> Points() const;
    void SetPoints(const std::vector<Vec2>& points);

    float GetLineLength() const;
    static float GetSegmentLength(const AnchorPoint& p0, const AnchorPoint& p1);
    static float GetRoundedCornerLength(const AnchorPoint& p0, const AnchorPoint& p1);

    /// A line without length gives its first anchor. One without anchors throws `InvalidOperationError`.
    Ray GetPointOnLine(float t) const;
    static Ray GetSegmentNormal(const AnchorPoint& p0, const AnchorPoint& p1, float t);
    static Ray GetPointOnRoundedCorner(const AnchorPoint& p0, const AnchorPoint& p1, float t);
    static Ray GetPointOnLineSegment(Vec2 from, Vec2 to, float t);
    static Vec2 GetPointOnArc(Vec2 center, Vec2 startVector, float arcAngle, float radius, float t);
    /// The normal at a point of the anchor's arc.
    static Vec2 GetPointOnArc(const AnchorPoint& anchor, Vec2 pointOnArc);

    static Vec2 LeftNormal(Vec2 direction) { return Utils::NormalL(direction); }
    static Vec2 RightNormal(Vec2 direction) { return Utils::NormalR(direction); }

    bool ClosedLine = false;

private:
    /// Links the anchors and computes the rounded corners.
    void OnLoaded() override;

    int Count() const { return static_cast<int>(InternalAnchorPoints.size()); }
    int SegmentCount() const { return ClosedLine ? Count() : Count() - 1; }
    Anchor Neighbour(int index, int step) const;
    Anchor Append(int number, Vec2 position, const Anchor& previous, const Anchor& next);
    static Ray OnHalfArc(const AnchorPoint& anchor, Vec2 start, float t);

    std::vector<Anchor> InternalAnchorPoints;
};

}  // namespace VEXO::Castellune
