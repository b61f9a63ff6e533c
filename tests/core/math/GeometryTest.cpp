/*
 * Checks plane geometry, oriented boxes, point lists, rectangles and splines against small figures
 * that can be worked out by hand, many of them 3-4-5 triangles. The tests share no state, so their
 * order does not matter. Several helpers write their answer through reference arguments and return
 * a flag or a count; the tests look at both, because an argument can change even when the flag is
 * false. Names with a leading :: reach a second set of helpers at global scope, whose rules differ
 * in places.
 */
#include "core/math/LegacyMath.h"
#include "support/Near.h"

namespace VEXO::Core::Math {
namespace {

using namespace GeometryUtil;
using testing::ElementsAre;

auto At(float x, float y)
{
    return NearVector(Vec2(x, y));
}

TEST(PlaneGeometry, ProjectsOntoLinesAndStopsAtTheEndsOfSegments)
{
    // The point (8, 5) lies beyond b. The line through a and b takes it at (8, 1), 4 away, but the
    // segment stops at b, which leaves an offset of (3, 4) and a distance of 5.
    const Vec2 a(1, 1);
    const Vec2 b(5, 1);
    EXPECT_THAT(PntProjectedOnLine({8, 5}, a, b), At(8, 1));
    EXPECT_FLOAT_EQ(DistPntLine({8, 5}, a, b), 4);
    const struct {
        Vec2 point;
        Vec2 nearest;
        float distance;
    } cases[] = {{{3, -1}, {3, 1}, 2}, {{8, 5}, b, 5}, {{-2, 5}, a, 5}};
    for (const auto& c : cases) {
        EXPECT_THAT(PntProjectedOnSegment(c.point, a, b), NearVector(c.nearest));
        EXPECT_FLOAT_EQ(DistPntSegment(c.point, a, b), c.distance);
    }
    // A segment whose ends coincide acts as a single point. Dividing by its squared length would
    // give NaN instead.
    EXPECT_FLOAT_EQ(DistPntSegment({4, 5}, a, a), 5);
    EXPECT_THAT(PntProjectedOnSegment({4, 5}, a, a), NearVector(a));
}

TEST(PlaneGeometry, CrossesLinesAndSegments)
{
    Vec2 crossing(9, 9);
    // These lines are perpendicular, yet they are refused as parallel: with directions only 0.03
    // long their cross product is 0.0009. A refusal of this kind leaves the output argument as it
    // was.
    EXPECT_FALSE(IntersectLineLine(crossing, {0, 0}, {0.03F, 0}, {0, 0}, {0, 0.03F})) << "the tolerance is absolute";
    EXPECT_THAT(crossing, At(9, 9));
    // The lines meet at (3, 3), past the end of the segment at (1, 1). The result is false, but
    // the crossing is written all the same.
    EXPECT_FALSE(IntersectSegmentLine(crossing, {0, 0}, {1, 1}, {3, 0}, {3, 1}));
    EXPECT_THAT(crossing, At(3, 3));
    EXPECT_TRUE(IntersectSegmentLine(crossing, {0, 0}, {4, 4}, {3, 0}, {3, 1}));
    EXPECT_FALSE(IntersectSegmentSegment(crossing, {0, 0}, {4, 4}, {3, 0}, {3, 1}));
    // The second segment now ends exactly on the crossing at (3, 3), and an end counts as part of
    // its segment.
    EXPECT_TRUE(IntersectSegmentSegment(crossing, {0, 0}, {4, 4}, {3, 0}, {3, 3}));
}

TEST(PlaneGeometry, CrossesCircles)
{
    const struct {
        const char* why;
        Vec2 center;
        float radius;
        int count;
        Vec2 first;
        Vec2 second;
    } cases[] = {
        {"apart", {11, 0}, 5, 0},
        {"touching", {7, 0}, 2, 1, {5, 0}},
        {"crossing", {8, 0}, 5, 2, {4, -3}, {4, 3}},
        {"within the first", {1, 0}, 1, 0},
        {"touching the first from within", {3, 0}, 2, 1, {5, 0}},
        {"touching around the first", {2, 0}, 7, 1, {-5, 0}},
        {"nearly the same centre", {0.03F, 0}, 5, 0},
    };
    for (const auto& c : cases) {
        // Both points start afresh for each case, so a point that the call does not fill still
        // equals the empty one in the table.
        Vec2 first;
        Vec2 second;
        EXPECT_EQ(IntersectCircleCircle(first, second, {}, 5, c.center, c.radius), c.count) << c.why;
        EXPECT_THAT((std::array{first, second}), ElementsAre(NearVector(c.first), NearVector(c.second))) << c.why;
    }

    Vec2 first;
    Vec2 second;
    EXPECT_EQ(IntersectLineCircle(first, second, {0, 6}, {1, 6}, {}, 5), 0);
    EXPECT_EQ(IntersectLineCircle(first, second, {1, 5}, {2, 5}, {}, 5), 1);
    EXPECT_THAT(first, At(0, 5));
    // At height 3 the circle of radius 5 is cut at x = 4 and x = -4. The first result is the one
    // further along the direction from the first point to the second.
    EXPECT_EQ(IntersectLineCircle(first, second, {0, 3}, {2, 3}, {}, 5), 2);
    EXPECT_THAT((std::array{first, second}), ElementsAre(At(4, 3), At(-4, 3)));
}

TEST(PlaneGeometry, TellsInsideFromOutside)
{
    // The slanted side is x + y = 4, so (2, 2) lies on it and counts as inside. Each point is
    // tried with the corners in both windings, which must not change the answer.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {{{1, 1}, true}, {{4, 0}, true}, {{2, 2}, true}, {{5, 0}, false}, {{3, 3}, false}, {{-1, 1}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PntIsInsideTriangle(c.point, {0, 0}, {4, 0}, {0, 4}), c.inside) << c.point.x;
        EXPECT_EQ(PntIsInsideTriangle(c.point, {0, 4}, {4, 0}, {0, 0}), c.inside) << c.point.x;
    }
    EXPECT_TRUE(PntIsInsideConvexPolygon({1, 3}, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    EXPECT_FALSE(PntIsInsideConvexPolygon({1, 0}, {{0, 0}, {4, 0}}));
    EXPECT_TRUE(PntIsInsideAngle({9, 9}, {}, {1, 0}, {0, 1}));
    // This point lies in the opposite angle, which a check against the two lines without their
    // directions would accept.
    EXPECT_FALSE(PntIsInsideAngle({-9, -9}, {}, {1, 0}, {0, 1}));
    EXPECT_FALSE(PntIsInsideAngle({9, -1}, {}, {1, 0}, {0, 1}));
}

TEST(PlaneGeometry, ConstructsBisectorsAndInscribedCircles)
{
    Vec2 first;
    Vec2 second;
    ComputeMediatrice(first, second, {0, 0}, {4, 0});
    EXPECT_THAT((std::array{first, second}), ElementsAre(At(2, -2), At(2, 2)));

    float radius = 0;
    // The sides measure 4, 3 and 5 with the right angle at (1, 1), so the radius is (4 + 3 - 5) /
    // 2 = 1 and the centre lies one unit in from both legs.
    CalculTriCercleInscrit({1, 1}, {5, 1}, {1, 4}, first, radius);
    EXPECT_THAT(first, At(2, 2));
    EXPECT_FLOAT_EQ(radius, 1);
    EXPECT_TRUE(IsSegmentARadius({1, 1}, 5, {4, 5}, {1, 1}));
    EXPECT_FALSE(IsSegmentARadius({0, 0}, 5, {4, 5}, {1, 1}));
}

TEST(PlaneGeometry, RotatesClockwiseButMeasuresAnticlockwise)
{
    EXPECT_THAT(VectorUtil::Rotate({1, 0}, Pi / 2), At(0, -1));
    EXPECT_FLOAT_EQ(VectorUtil::GetAngle({1, 0}, {0, 1}, true), 90);
}

TEST(PlaneGeometry, ComparesDirectionsAndLines)
{
    EXPECT_TRUE(EqualUtil::AreParallel({1, 0}, {5, 0.01F}, 0.01F));
    EXPECT_FALSE(EqualUtil::AreParallel({1, 0}, {-1, 0}, 0.01F));
    EXPECT_TRUE(EqualUtil::AreTwoSegmentsAtSamePlace({0, 0}, {1, 1}, {1, 1}, {0, 0}));
    EXPECT_TRUE(EqualUtil::AreLinesSame({0, 0}, {1, 1}, {1, 1}, {0, 0}));
    EXPECT_TRUE(EqualUtil::AreLinesSame({0, 0}, {1, 1}, {5, 5}, {-3, -3}));
    EXPECT_FALSE(EqualUtil::AreLinesSame({0, 0}, {1, 1}, {1, 0}, {2, 1}));
}

TEST(OrientedBox, OverlapsWhatItTouches)
{
    // Boxes that just touch overlap. Turned by 45 degrees, the first box reaches 1.414 along x, so
    // the limit is 2.414, between 2.3 and 2.5. At (2, 2) only the turned box's own axis separates
    // the two: it reaches 1 along the diagonal, while the other box's nearest corner is 1.414
    // away.
    const struct {
        float angle;
        Vec2 other;
        bool overlaps;
    } cases[] = {{0, {2, 0}, true},
                 {0, {2.001F, 0}, false},
                 {Pi / 4, {2.3F, 0}, true},
                 {Pi / 4, {2.5F, 0}, false},
                 {Pi / 4, {2, 2}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(OBB2D::OBBIntersectOBB({}, {2, 2}, c.angle, c.other, {2, 2}, 0), c.overlaps) << c.other.x;
    }
}

TEST(OrientedBox, MeasuresToItsOutline)
{
    const Geometry::OBB2D box({1, 1}, 4, 2, 0);
    EXPECT_TRUE(box.ContainPnt({-1, 0}));
    EXPECT_FALSE(box.ContainPnt({1, 2.1F}));
    // The centre is equally far from the upper and lower edges, and the lower one wins. The z of
    // the point is passed through.
    EXPECT_THAT(box.ClosestPoint3({1, 1, 7}), NearVector(Vec3(1, 0, 7)));
    EXPECT_FLOAT_EQ(box.GetDstFromPoint(Vec2(6, 6)), 5);
    EXPECT_EQ(box.GetBounds(), Bounds::FromMinMax({-1, 0, 0}, {3, 2, 0}));
}

TEST(PointLists, AreThinnedAndFilled)
{
    // With limits of 2 and 4, the point at x = 1 is too close to the first and goes, and the gap
    // of 10 is filled at 3 and 6. The returned points have z = 0.
    std::vector<Vec3> points{{0, 0, 1}, {1, 0, 1}, {10, 0, 1}};
    EXPECT_THAT(LPointUtil::LimitPointDistances(points, 2, 4),
                ElementsAre(Vec3(0, 0, 0), Vec3(3, 0, 0), Vec3(6, 0, 0), Vec3(10, 0, 0)));
    // The caller's own list is changed too, and there the filled points keep z = 1.
    EXPECT_EQ(points.at(2), Vec3(6, 0, 1));
    EXPECT_THROW(LPointUtil::LimitPointDistances(points, 0, 1), ArgumentError);
}

TEST(PointLists, AreMeasuredOverRanges)
{
    const std::vector<Vec2> points{{0, 5}, {2, 5}, {4, 5.2F}, {4, 9.8F}};
    EXPECT_THAT(LPointUtil::ComputeGravityCenter(points, 0, 1), At(1, 5));
    // A range beyond the list is pulled back to the last point.
    EXPECT_THAT(LPointUtil::ComputeGravityCenter(points, 5, 9), At(4, 9.8F));
    EXPECT_THAT(LPointUtil::ComputeGravityCenter({}, 0, 3), At(0, 0));
    EXPECT_NEAR(LPointUtil::GetLength(points), 8.61F, 0.01F);
    EXPECT_TRUE(LPointUtil::IsASegment(points, 0, 2));
    // An end of -1 stands for the last point. The range from 0 to 2 above passes as straight
    // although its last point is 0.2 off.
    EXPECT_TRUE(LPointUtil::IsASegment(points, 2, -1));
    EXPECT_FALSE(LPointUtil::IsASegment(points, 0, -1));
}

TEST(Rectangles, CombineAndKeepTheirUpperEdgesOut)
{
    const Rect square{0, 0, 2, 2};
    // The rectangles share no x, so the width is 0, but the position and the shared height from 1
    // to 2 are still reported.
    EXPECT_EQ(RectUtil::Intersection(square, {3, 1, 1, 4}), (Rect{3, 1, 0, 1}));
    EXPECT_EQ(RectUtil::Union(square, {3, 1, 1, 4}), (Rect{0, 0, 4, 5}));
    EXPECT_EQ(RectUtil::ZoomRect({0, 0, 4, 2}, 0.5F), (Rect{1, 0.5F, 2, 1}));
    // The offsets from the corner (2, 2) are 3 and 4, and the larger one is the result, not the
    // straight distance of 5.
    EXPECT_EQ(RectUtil::DistToRect(square, {5, 6}), 4);
    EXPECT_EQ(RectUtil::DistToRect(square, {1, 1}), 0);
    EXPECT_FALSE(RectUtil::RectContainsPnt(square, {2, 1}, 0));
    EXPECT_TRUE(RectUtil::RectContainsPnt(square, {2, 1}, 0.5F));
    // The upper corner (2, 2) lies on the excluded edges, so a rectangle does not contain itself.
    EXPECT_FALSE(RectUtil::RectContainsRect(square, square));
    EXPECT_TRUE(RectUtil::RectContainsRect(square, {0, 0, 1, 1}));
}

TEST(Splines, FollowTheirDirectionsAndPassEachPointOnce)
{
    // The values fit a cubic Hermite curve whose directions are scaled by the distance of 10
    // between the ends. A quarter of the way along, y = 10 * 0.140625 + 10 * 0.046875 = 1.875.
    EXPECT_THAT(SplineUtil::CreateSpline({0, 0}, {1, 1}, {10, 0}, {1, -1}, 2.5F),
                ElementsAre(At(0, 0), At(2.5F, 1.875F), At(5, 2.5F), At(7.5F, 1.875F), At(10, 0)));
    EXPECT_THAT(SplineUtil::CreateSpline({{0, 0}, {0, 2}}, 1), ElementsAre(At(0, 0), At(0, 1), At(0, 2)));
    EXPECT_THAT(SplineUtil::CreateSpline({{0, 0}, {0, 2}}, 0), ElementsAre(At(0, 0), At(0, 2)));

    const std::vector<Vec2> points{{0, 0}, {3, 4}, {0, 8}, {3, 12}};
    const auto curve = SplineUtil::CreateSpline(points, 2.5F);
    // Each of the three spans is 5 long and yields two pieces of 2.5. Shared ends appear once, so
    // there are 3 * 2 + 1 = 7 points and the given ones sit at the even indices.
    ASSERT_EQ(curve.size(), 7U);
    for (std::size_t index = 0; index < points.size(); ++index) {
        EXPECT_EQ(curve[2 * index], points[index]);
    }
    EXPECT_GT(curve[1].x, 1.5F) << "it bulges outwards";
}

TEST(LegacyMath, DiffersFromTheToolkitOnlyWhereItHasItsOwnRules)
{
    // The bounds are reversed on purpose: the two functions called Within settle on different
    // ends.
    EXPECT_EQ(MathUtil::Within(5, 10, 0), 0);
    EXPECT_EQ(::MathUtil::Within(5, 10, 0), 10);
    EXPECT_EQ(::MathUtil::Within(12.0F, 0.0F, 10.0F), 10);
    EXPECT_FALSE(::RectUtil::RctCrossRct({0, 0, 1, 1}, {1, 0, 1, 1}));
    EXPECT_EQ(::RectUtil::SyncRectCenter({0, 0, 4, 2}, {10, 10}), (Rect{8, 9, 4, 2}));
    // Only the first and last points count: (2, 3, 4) - (1, 1, 1).
    EXPECT_EQ(::MathUtil::GetSegVector({{1, 1, 1}, {9, 9, 9}, {2, 3, 4}}), Vec3(1, 2, 3));
    EXPECT_EQ(::MathUtil::GetTriSurface({5, 1}, {0, 0}, {4, 0}), 2);
    Vec3 min;
    Vec3 max;
    ::MathUtil::MinMaxVector3({{1, 5, 3}, {3, -1, 3}}, min, max);
    EXPECT_THAT((std::array{min, max}), ElementsAre(Vec3(1, -1, 0), Vec3(3, 5, 0)));
}

}  // namespace
}  // namespace VEXO::Core::Math
