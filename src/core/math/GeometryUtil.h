// Points, lines, segments, circles and triangles in the plane. A line needs two distinct points. A result passed by
// reference is left alone when there is none.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace VEXO::Core::Math::GeometryUtil {

Vec2 PntProjectedOnLine(Vec2 point, Vec2 a, Vec2 b);
Vec2 PntProjectedOnSegment(Vec2 point, Vec2 a, Vec2 b);
/// Between the perpendiculars at the segment's ends, these included.
bool PntIsInsideSegmentSector(Vec2 point, Vec2 a, Vec2 b);
/// On the perpendicular at `a`, or on `b`'s side of it.
bool PntIsInsideHalfLineSector(Vec2 point, Vec2 a, Vec2 b);

float DistPntLine(Vec2 point, Vec2 a, Vec2 b);
float DistPntSegment(Vec2 point, Vec2 a, Vec2 b);
float GetTriSurface(Vec2 a, Vec2 b, Vec2 c);

/// `crossing` is that of the two lines, also when it lies off a segment. The test for parallels is absolute, so very
/// short segments always count as such.
bool IntersectLineLine(Vec2& crossing, Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool IntersectSegmentLine(Vec2& crossing, Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
bool IntersectSegmentSegment(Vec2& crossing, Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

/// These give the number of common points. Circles with nearly the same centre have none.
int IntersectLineCircle(Vec2& first, Vec2& second, Vec2 a, Vec2 b, Vec2 center, float radius);
int IntersectCircleCircle(Vec2& first, Vec2& second, Vec2 center1, float radius1, Vec2 center2, float radius2);

/// Within the angle at `summit` between the rays towards `a` and `b`.
bool PntIsInsideAngle(Vec2 point, Vec2 summit, Vec2 a, Vec2 b);
/// The outline counts as inside, and the winding does not matter.
bool PntIsInsideTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c);
bool PntIsInsideConvexPolygon(Vec2 point, const std::vector<Vec2>& corners);

/// A piece of the segment's perpendicular bisector, as long as the segment and centred on it.
void ComputeMediatrice(Vec2& first, Vec2& second, Vec2 a, Vec2 b);
/// The inscribed circle. The centre is the origin when the triangle is too flat to have one.
void CalculTriCercleInscrit(Vec2 a, Vec2 b, Vec2 c, Vec2& center, float& radius);
bool IsSegmentARadius(Vec2 center, float radius, Vec2 a, Vec2 b);

}  // namespace VEXO::Core::Math::GeometryUtil
