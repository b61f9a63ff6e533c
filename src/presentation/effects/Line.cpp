/*
 * Turns a list of anchors into a path of straight stretches and arcs, and samples it by a fraction
 * of its length. Loading links the anchors first and then computes their arcs, since an arc
 * depends on both neighbours. A sample picks the segment by its share of the length, then the part
 * of that segment: half of the arc it leaves, the straight stretch, or half of the arc it reaches.
 * Lengths and samples share the same helpers, so the fractions agree with the geometry.
 */
#include "presentation/effects/Line.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {
namespace {

Ray Sample(Vec2 point, Vec2 normal)
{
    return {Vec3(point, 0.0F), Vec3(Normalized(normal), 0.0F)};
}

Ray AtAnchor(const AnchorPoint& anchor)
{
    return Sample(anchor.Position, anchor.Normal);
}

bool IsRounded(const AnchorPoint& anchor)
{
    return anchor.PointType == PointType::RoundedCorner;
}

// An arc is split at its middle between the two segments that meet there, so neither counts it
// twice. A sweep of 90 degrees with radius 2 gives each of them about 1.57.
float HalfArcLength(const AnchorPoint& anchor)
{
    return glm::radians(anchor.ArcAngle) * anchor.Radius * 0.5F;
}

float StraightLength(const AnchorPoint& p0, const AnchorPoint& p1)
{
    return glm::distance(p0.Position + p0.RightTangent, p1.Position + p1.LeftTangent);
}

// Fractions are sums of rounded shares, so a value a hair past a limit still belongs to the
// stretch before it.
bool AtMost(float value, float limit)
{
    return value < limit || Approximately(value, limit);
}

/// How far `t` is into a stretch that begins at `start`.
float Within(float t, float start, float length)
{
    // For example, 0.5 in a stretch that starts at 0.25 and is 0.5 long gives 0.5. A stretch
    // without length would divide by zero, so the bare difference is returned.
    return length > 0.0F ? (t - start) / length : t - start;
}

std::string NameAt(int index)
{
    return "point " + std::to_string(index);
}

}  // namespace

void Line::Describe(TypeBuilder<Line>& type)
{
    type.Base<Component>()
        .Field("ClosedLine", &Line::ClosedLine)
        .Field("InternalAnchorPoints", &Line::InternalAnchorPoints)
        .Property("points", &Line::Points, &Line::SetPoints);
}

void Line::OnLoaded()
{
    // Must come first, because the steps below dereference the anchors.
    std::erase(InternalAnchorPoints, nullptr);
    ReasignNeighbourPoints();
    for (const Anchor& anchor : InternalAnchorPoints) {
        if (IsRounded(*anchor)) {
            // Needs the links set above, or the corner would be reset to a plain one. Going in
            // list order gives earlier corners the first claim on a shared edge, and later ones
            // fit into what is left.
            anchor->RecalculateCornerValues();
        }
    }
}

std::vector<Vec2> Line::Points() const
{
    std::vector<Vec2> points;
    for (const Anchor& anchor : InternalAnchorPoints) {
        points.push_back(anchor->Position);
    }
    return points;
}

// Sets positions, types and strengths but neither links nor arcs. Those come from `OnLoaded`, or
// from `ReasignNeighbourPoints` followed by `RecalculateCornerValues`. The indices wrap for an
// open line too, but linking turns its two ends into plain corners anyway.
void Line::SetPoints(const std::vector<Vec2>& points)
{
    InternalAnchorPoints.clear();
    for (const Vec2& point : points) {
        Append(Count(), point, nullptr, nullptr)->PointType = PointType::RoundedCorner;
    }
    for (int index = 0; index < Count(); ++index) {
        // Each arc takes half of its shorter edge, which leaves the other half to the neighbour.
        const Vec2 back = points[(index + Count() - 1) % Count()] - points[index];
        const Vec2 ahead = points[(index + 1) % Count()] - points[index];
        // The sum of two unit vectors is twice the cosine of half the angle between them. For a
        // right angle this is about 0.707, so a shorter edge of 2 gives a strength of 1.41 and an
        // arc that touches 1 along the edge. Edges in one straight line give 0, and the default
        // strength stays.
        const float halfAngleCosine = glm::length(Normalized(back) + Normalized(ahead)) * 0.5F;
        if (halfAngleCosine > 0.0F) {
            InternalAnchorPoints[index]->SmoothStrength =
                std::min(glm::length(back), glm::length(ahead)) * 0.5F / halfAngleCosine;
        }
    }
}

Line::Anchor Line::Neighbour(int index, int step) const
{
    const int wanted = index + step;
    if (index < 0 || index >= Count() || (!ClosedLine && (wanted < 0 || wanted >= Count()))) {
        return nullptr;
    }
    // The count is added first because the remainder of a negative number is negative in C++: with
    // 4 anchors, stepping back from 0 gives (-1 + 4) % 4 = 3. An empty list has already returned
    // above, so there is no division by zero.
    return InternalAnchorPoints[(wanted + Count()) % Count()];
}

// `number` goes into the name alone; the anchor is put at the end of the list. Links are weak
// pointers, so neighbours do not keep each other alive.
Line::Anchor Line::Append(int number, Vec2 position, const Anchor& previous, const Anchor& next)
{
    const Anchor anchor = InternalAnchorPoints.emplace_back(std::make_shared<AnchorPoint>());
    anchor->Position = position;
    anchor->Name = "Point " + std::to_string(number);
    anchor->PreviousPoint = previous;
    anchor->NextPoint = next;
    if (previous) {
        previous->NextPoint = anchor;
    }
    if (next) {
        next->PreviousPoint = anchor;
    }
    return anchor;
}

void Line::AddPointAtTheEnd(Vec2 position)
{
    Append(Count(), position, GetPreviousPoint(Count() - 1), nullptr);
}

void Line::InsertPointAtIndex(int index, Vec2 position)
{
    Append(index, position, GetPreviousPoint(index), GetNextPoint(index));
}

void Line::RemovePoint(int index)
{
    // With one anchor or none the index is not looked at, and the list ends up empty.
    if (Count() <= 1) {
        InternalAnchorPoints.clear();
        return;
    }
    if (index < 0 || index >= Count()) {
        throw ArgumentOutOfRangeError("The line has no point " + std::to_string(index));
    }
    // Both neighbours are found by position, so they must be taken before the erase shifts the
    // list.
    const Anchor previous = GetPreviousPoint(index);
    const Anchor next = GetNextPoint(index);
    InternalAnchorPoints.erase(InternalAnchorPoints.begin() + index);
    for (int later = index; later < Count(); ++later) {
        InternalAnchorPoints[later]->Name = NameAt(later);
    }
    if (Count() == 1) {
        AnchorPoint& last = *InternalAnchorPoints.front();
        last.PreviousPoint = last.NextPoint = {};
        last.Name = NameAt(0);
        last.ResetValues();
        return;
    }
    if (previous) {
        previous->NextPoint = next;
    }
    if (next) {
        next->PreviousPoint = previous;
        // This corner is fitted first, against the arc that `previous` still has, and `previous`
        // then takes the room that remains. One that has become the end of an open line lacks a
        // neighbour and is reset to a plain corner.
        next->RecalculateCornerValues();
    }
    if (previous) {
        previous->RecalculateCornerValues();
    }
}

void Line::ReasignNeighbourPoints()
{
    for (int index = 0; index < Count(); ++index) {
        AnchorPoint& anchor = *InternalAnchorPoints[index];
        anchor.Name = NameAt(index);
        anchor.PreviousPoint = GetPreviousPoint(index);
        anchor.NextPoint = GetNextPoint(index);
        // The ends of an open line have no angle to round, so they lose their rounded type here.
        if (anchor.PreviousPoint.expired() || anchor.NextPoint.expired()) {
            anchor.ResetValues();
        }
    }
}

float Line::GetLineLength() const
{
    float length = 0.0F;
    for (int index = 0; index < SegmentCount(); ++index) {
        length += GetSegmentLength(*InternalAnchorPoints[index], *GetNextPoint(index));
    }
    return length;
}

float Line::GetSegmentLength(const AnchorPoint& p0, const AnchorPoint& p1)
{
    return IsRounded(p0) || IsRounded(p1) ? GetRoundedCornerLength(p0, p1) : glm::distance(p0.Position, p1.Position);
}

float Line::GetRoundedCornerLength(const AnchorPoint& p0, const AnchorPoint& p1)
{
    return HalfArcLength(p0) + StraightLength(p0, p1) + HalfArcLength(p1);
}

// With segments of length 1 and 3, a `t` of 0.5 passes the first share, 0.25, and lies (0.5 -
// 0.25) / 0.75, or a third, into the second. The last segment accepts whatever remains, so
// rounding cannot carry `t` = 1 past the end. The length is measured anew on each call.
Ray Line::GetPointOnLine(float t) const
{
    if (InternalAnchorPoints.empty()) {
        throw InvalidOperationError("The line has no points in " + object().Path());
    }
    const float total = GetLineLength();
    float passed = 0.0F;
    for (int index = 0; total > 0.0F && index < SegmentCount(); ++index) {
        const AnchorPoint& p0 = *InternalAnchorPoints[index];
        const AnchorPoint& p1 = *GetNextPoint(index);
        const float share = GetSegmentLength(p0, p1) / total;
        if (AtMost(t, passed + share) || index + 1 == SegmentCount()) {
            return GetSegmentNormal(p0, p1, Within(t, passed, share));
        }
        passed += share;
    }
    return AtAnchor(*InternalAnchorPoints.front());
}

Ray Line::GetSegmentNormal(const AnchorPoint& p0, const AnchorPoint& p1, float t)
{
    if (IsRounded(p0) || IsRounded(p1)) {
        return GetPointOnRoundedCorner(p0, p1, t);
    }
    // At its ends a plain segment gives the anchor's own normal, which halves the corner, instead
    // of the edge's.
    if (Approximately(t, 0.0F)) {
        return AtAnchor(p0);
    }
    return Approximately(t, 1.0F) ? AtAnchor(p1) : GetPointOnLineSegment(p0.Position, p1.Position, t);
}

Ray Line::GetPointOnRoundedCorner(const AnchorPoint& p0, const AnchorPoint& p1, float t)
{
    const float length = GetRoundedCornerLength(p0, p1);
    // Also guards the divisions below against a segment without length.
    if ((Approximately(t, 0.0F) && !IsRounded(p0)) || Approximately(length, 0.0F)) {
        return AtAnchor(p0);
    }
    const float leaving = HalfArcLength(p0) / length;
    const float straight = StraightLength(p0, p1) / length;
    const float arriving = HalfArcLength(p1) / length;
    if (AtMost(t, leaving)) {
        // `OnHalfArc` needs the end from which its half is swept anticlockwise. Leaving a convex
        // corner, that is `StartVector`, the touching point on the edge ahead; otherwise it is the
        // arc's middle, at `-VhN`. Arriving at a corner, the two choices swap.
        return OnHalfArc(p0, p0.IsConvex ? p0.StartVector : -p0.VhN, Within(t, 0.0F, leaving));
    }
    if (AtMost(t, leaving + straight)) {
        return GetPointOnLineSegment(p0.Position + p0.RightTangent, p1.Position + p1.LeftTangent,
                                     Within(t, leaving, straight));
    }
    if (AtMost(t, leaving + straight + arriving)) {
        return OnHalfArc(p1, p1.IsConvex ? -p1.VhN : p1.StartVector, Within(t, leaving + straight, arriving));
    }
    return AtAnchor(p1);
}

Ray Line::OnHalfArc(const AnchorPoint& anchor, Vec2 start, float t)
{
    // Arcs are swept anticlockwise, and the line runs clockwise round a convex corner.
    const Vec2 point =
        GetPointOnArc(anchor.Center(), start, anchor.ArcAngle * 0.5F, anchor.Radius, anchor.IsConvex ? 1.0F - t : t);
    return Sample(point, GetPointOnArc(anchor, point));
}

Ray Line::GetPointOnLineSegment(Vec2 from, Vec2 to, float t)
{
    // `t` is not clamped, so 1.5 lands half a length beyond `to`.
    return Sample(LerpUnclamped(from, to, t), LeftNormal(to - from));
}

Vec2 Line::GetPointOnArc(Vec2 center, Vec2 startVector, float arcAngle, float radius, float t)
{
    // The start vector matters by its direction, not its length. From (0, 1), which is 90 degrees,
    // half of a 90 degree arc leads to 135.
    const float angle = glm::radians(arcAngle) * t + std::atan2(startVector.y, startVector.x);
    return center + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

// A convex corner turns right, so its centre is on the line's right and the left normal points
// away from it. At the other corners the centre is on the left, and the sign flips.
Vec2 Line::GetPointOnArc(const AnchorPoint& anchor, Vec2 pointOnArc)
{
    const Vec2 outward = Normalized(pointOnArc - anchor.Center());
    return anchor.IsConvex ? outward : -outward;
}

}  // namespace VEXO::Castellune
