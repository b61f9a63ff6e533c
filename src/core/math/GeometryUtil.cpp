/*
 * Answers questions of plane geometry with dot and cross products. Dot products tell where a point
 * falls along a line, and cross products tell its side, its distance or an area. The larger tests
 * are built from the smaller ones: segment crossings narrow down the line crossing by sectors, and
 * a polygon is tested as a fan of triangles.
 */
#include "core/math/GeometryUtil.h"

#include "core/math/EqualUtil.h"
#include "core/math/VectorUtil.h"

namespace VEXO::Core::Math::GeometryUtil {

using EqualUtil::Tolerance;
using VectorUtil::Cross;

namespace {

float SquaredDistance(Vec2 a, Vec2 b)
{
    return glm::dot(b - a, b - a);
}

/// A far point on the bisector of the angle at `corner`.
Vec2 AlongBisector(Vec2 corner, Vec2 a, Vec2 b)
{
    const float reach = std::max(glm::distance(corner, a), glm::distance(corner, b));
    return corner + (Normalized(a - corner) + Normalized(b - corner)) * reach;
}

}  // namespace

Vec2 PntProjectedOnLine(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 along = b - a;
    const float length = glm::length(along);
    // One division by the length makes `along` a unit vector, the other makes the dot product a
    // distance. For (3, 4) on the line from (0, 0) to (10, 0) that is (10, 0) * 30 / 10 / 10 = (3,
    // 0).
    return a + along * glm::dot(point - a, along) / length / length;
}

Vec2 PntProjectedOnSegment(Vec2 point, Vec2 a, Vec2 b)
{
    // Equal ends must be caught first, as projecting on the line would divide by zero.
    if (a == b || !PntIsInsideHalfLineSector(point, a, b)) {
        return a;
    }
    return PntIsInsideHalfLineSector(point, b, a) ? PntProjectedOnLine(point, a, b) : b;
}

bool PntIsInsideSegmentSector(Vec2 point, Vec2 a, Vec2 b)
{
    return PntIsInsideHalfLineSector(point, a, b) && PntIsInsideHalfLineSector(point, b, a);
}

bool PntIsInsideHalfLineSector(Vec2 point, Vec2 a, Vec2 b)
{
    return glm::dot(point - a, b - a) >= 0.0F;
}

float DistPntLine(Vec2 point, Vec2 a, Vec2 b)
{
    // The cross product is the area of a parallelogram, and dividing by its base leaves the
    // height: 12 / 4 = 3 for the point (1, 3) and the line from (0, 0) to (4, 0).
    return std::abs(Cross(b - a, point - a)) / glm::distance(a, b);
}

float DistPntSegment(Vec2 point, Vec2 a, Vec2 b)
{
    // Ends that nearly coincide are treated as one point, which avoids dividing by a vanishing
    // length in `DistPntLine`.
    if (Approximately(Vec3(a, 0.0F), Vec3(b, 0.0F))) {
        return glm::distance(point, a);
    }
    return PntIsInsideSegmentSector(point, a, b) ? DistPntLine(point, a, b)
                                                 : std::min(glm::distance(point, a), glm::distance(point, b));
}

float GetTriSurface(Vec2 a, Vec2 b, Vec2 c)
{
    return 0.5F * std::abs(Cross(c - b, a - b));
}

bool IntersectLineLine(Vec2& crossing, Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2)
{
    const float turn = Cross(b2 - b1, a2 - a1);
    if (std::abs(turn) < Tolerance) {
        return false;
    }
    // The quotient is the position along b, 0 at b1 and 1 at b2. For a from (0, 0) to (4, 0) and b
    // from (1, -1) to (1, 1) it is -4 / -8 = 0.5, giving (1, 0).
    crossing = b1 + (b2 - b1) * (Cross(a1 - b1, a2 - a1) / turn);
    return true;
}

bool IntersectSegmentLine(Vec2& crossing, Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2)
{
    // The order matters: the sector test reads `crossing`, which is set only when the lines do
    // cross.
    return IntersectLineLine(crossing, a1, a2, b1, b2) && PntIsInsideSegmentSector(crossing, a1, a2);
}

bool IntersectSegmentSegment(Vec2& crossing, Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2)
{
    return IntersectSegmentLine(crossing, a1, a2, b1, b2) && PntIsInsideSegmentSector(crossing, b1, b2);
}

int IntersectLineCircle(Vec2& first, Vec2& second, Vec2 a, Vec2 b, Vec2 center, float radius)
{
    const Vec2 foot = PntProjectedOnLine(center, a, b);
    // Pythagoras: with radius 5 and the line at distance 3 this is 25 - 9 = 16, so the points lie
    // 4 to either side of the foot.
    const float halfChordSquared = radius * radius - SquaredDistance(foot, center);
    if (halfChordSquared < 0.0F) {
        return 0;
    }
    if (halfChordSquared == 0.0F) {
        first = foot;
        return 1;
    }
    const Vec2 halfChord = (b - a) / glm::distance(a, b) * std::sqrt(halfChordSquared);
    first = foot + halfChord;
    second = foot - halfChord;
    return 2;
}

int IntersectCircleCircle(Vec2& first, Vec2& second, Vec2 center1, float radius1, Vec2 center2, float radius2)
{
    const float squaredDistance = SquaredDistance(center1, center2);
    const float distance = std::sqrt(squaredDistance);
    // No common point: centres too close together to give a direction, circles too far apart, or
    // one wholly inside the other.
    if (squaredDistance <= Tolerance || distance > radius1 + radius2 || distance + radius1 < radius2 ||
        distance + radius2 < radius1) {
        return 0;
    }
    const Vec2 towards = (center2 - center1) / distance;
    // Touching from outside, or with the second circle inside the first: the point lies towards
    // the second centre.
    if (distance == radius1 + radius2 || distance + radius2 == radius1) {
        first = center1 + towards * radius1;
        return 1;
    }
    // The first circle touches the second from inside, so the point lies away from the second
    // centre. Radii 2 and 5 with centres at (0, 0) and (3, 0) give (-2, 0).
    if (distance + radius1 == radius2) {
        first = center1 - towards * radius1;
        return 1;
    }
    // Distance from the first centre to the common chord, negative if the chord lies behind it.
    // Radii 13 and 15 at distance 14 give 140 / 28 = 5, and half the chord is then 12.
    const float toChord = (radius1 * radius1 - radius2 * radius2 + squaredDistance) / (2.0F * distance);
    // Rounding can take the square just below zero for circles that nearly touch.
    const float halfChord = std::sqrt(std::max(0.0F, radius1 * radius1 - toChord * toChord));
    const Vec2 middle = center1 + towards * toChord;
    first = middle - VectorUtil::Perpendicular(towards) * halfChord;
    second = middle + VectorUtil::Perpendicular(towards) * halfChord;
    return 2;
}

bool PntIsInsideAngle(Vec2 point, Vec2 summit, Vec2 a, Vec2 b)
{
    const Vec2 ray = point - summit;
    // Comparing the two signs with each other, not with a fixed one, makes the order of `a` and
    // `b` irrelevant.
    const bool between = (Cross(ray, a - summit) >= 0.0F) == (Cross(b - summit, ray) >= 0.0F);
    // The opposite angle lies between the two lines as well.
    return between && glm::dot(ray, VectorUtil::Middle(a, b) - summit) >= 0.0F;
}

bool PntIsInsideTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c)
{
    const float side = Cross(point - a, b - a);
    // On the line through a and b both products below would be 0 and accept any point, so the
    // segment decides instead.
    if (side == 0.0F) {
        return PntIsInsideSegmentSector(point, a, b);
    }
    return side * Cross(point - b, c - b) >= 0.0F && side * Cross(point - c, a - c) >= 0.0F;
}

bool PntIsInsideConvexPolygon(Vec2 point, const std::vector<Vec2>& corners)
{
    // Splits the polygon into triangles that share the first corner, which covers it exactly only
    // if it is convex. Fewer than three corners contain nothing.
    for (std::size_t index = 2; index < corners.size(); ++index) {
        if (PntIsInsideTriangle(point, corners.front(), corners[index - 1], corners[index])) {
            return true;
        }
    }
    return false;
}

void ComputeMediatrice(Vec2& first, Vec2& second, Vec2 a, Vec2 b)
{
    const Vec2 middle = VectorUtil::Middle(a, b);
    const Vec2 half = VectorUtil::Perpendicular(a, b) * 0.5F;
    first = middle - half;
    second = middle + half;
}

void CalculTriCercleInscrit(Vec2 a, Vec2 b, Vec2 c, Vec2& center, float& radius)
{
    // Set beforehand because `IntersectLineLine` leaves it untouched when the bisectors count as
    // parallel.
    center = {};
    IntersectLineLine(center, a, AlongBisector(a, b, c), c, AlongBisector(c, a, b));
    // Twice the area over the perimeter: a triangle with sides 3, 4 and 5 gives 12 / 12 = 1.
    radius = 2.0F * GetTriSurface(a, b, c) / (glm::distance(a, b) + glm::distance(b, c) + glm::distance(a, c));
}

bool IsSegmentARadius(Vec2 center, float radius, Vec2 a, Vec2 b)
{
    return (EqualUtil::AreSamePoint(a, center, Tolerance) || EqualUtil::AreSamePoint(b, center, Tolerance)) &&
           EqualUtil::AreSameLength(radius, glm::distance(a, b), Tolerance);
}

}  // namespace VEXO::Core::Math::GeometryUtil
