/*
 * Samples shorelines drawn by Line and checks the meshes and texture offsets that effects make
 * from them. A Line turns anchors, rounded corners and an optional closing segment into one path,
 * which GetPointOnLine reads by a fraction of its length. The wave effects walk that path and
 * place two vertices at each sample. LoadLine builds the line together with the effect under test,
 * and the tests hold references into its scene, so they see later frames change the mesh.
 */
#include <fmt/format.h>

#include "engine/renderers/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "presentation/effects/DecorEffects.h"
#include "presentation/effects/Line.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace VEXO::Castellune {
namespace {

class Shoreline : public EngineTest {
protected:
    // Runs up the left side first, so the left of the path is the outside of the square. Closed,
    // it is 16 long.
    static constexpr const char* Square =
        "[{ Position: [0, 0] }, { Position: [0, 4] }, { Position: [4, 4] }, "
        "{ Position: [4, 0] }]";

    // The text in more is added as further components of the same object; when it is empty, the
    // comma left behind is valid YAML. The counter gives each scene a name of its own, as one test
    // loads many.
    Line& LoadLine(std::string_view anchors, bool closed, std::string_view more = {})
    {
        const Scene& scene = LoadScene(fmt::format("objects: [{{ name: Line, components: {{ MeshRenderer: {{}}, "
                                                   "Line: {{ InternalAnchorPoints: {}, ClosedLine: {} }}, {} }} }}]",
                                                   anchors, closed, more),
                                       "Scene" + std::to_string(++scenes));
        return *scene.Find("Line")->GetComponent<Line>();
    }

    static const Mesh& MeshOf(const Line& line) { return line.GetComponent<MeshRenderer>()->mesh; }

    int scenes = 0;
};

TEST_F(Shoreline, IsSampledByItsLengthWithTheNormalOnTheLeft)
{
    constexpr const char* Straight = "[{ Position: [0, 0] }, { Position: [2, 0] }]";
    // The arc touches both legs and has a radius of 0.7071, so its centre is (-0.7071, -0.7071).
    // Its middle is 0.7071 * (0.7071 - 1) = -0.2071 on each axis.
    constexpr const char* RightTurn =
        "[{ Position: [-5, 0] }, { Position: [0, 0], PointType: RoundedCorner, "
        "SmoothStrength: 1 }, { Position: [0, -5] }]";
    // Both legs are 1 long and the widest arc uses them up, so the whole line is a quarter circle
    // around (-1, 1). A third of it is 30 degrees: (-1 + 0.5, 1 - 0.866).
    constexpr const char* LeftTurn =
        "[{ Position: [-1, 0] }, { Position: [0, 0], PointType: RoundedCorner, "
        "MaxStrength: true }, { Position: [0, 1] }]";
    const struct {
        const char* why;
        const char* anchors;
        bool closed;
        // The fraction counts the closing segment as well. On the closed line of 2 + 2, 0.75 is 3
        // units along, which is 1 on the way back, with the normal turned round.
        float t;
        Vec2 point;
        Vec2 normal;
    } cases[] = {
        {"a plain segment", Straight, false, 0.25F, {0.5F, 0}, {0, 1}},
        {"the closing segment", Straight, true, 0.75F, {1, 0}, {0, -1}},
        {"a plain end has no normal", Straight, false, 0.0F, {0, 0}, {0, 0}},
        {"the middle of a convex arc", RightTurn, false, 0.5F, {-0.2071F, -0.2071F}, {0.7071F, 0.7071F}},
        {"a widest arc is a quarter circle", LeftTurn, false, 1.0F / 3, {-0.5F, 0.134F}, {-0.5F, 0.866F}},
        {"and goes on as one", LeftTurn, false, 2.0F / 3, {-0.134F, 0.5F}, {-0.866F, 0.5F}},
        {"no length", "[{ Position: [3, 1] }, { Position: [3, 1] }]", false, 0.5F, {3, 1}, {0, 0}},
        {"a straight corner",
         "[{ Position: [0, 0] }, { Position: [1, 0], PointType: RoundedCorner }, { Position: [4, 0] }]",
         false,
         0.5F,
         {2, 0},
         {0, 1}},
    };
    for (const auto& c : cases) {
        // The ray is just a pair here: its origin is the point on the line, and its direction the
        // normal there.
        const Ray sample = LoadLine(c.anchors, c.closed).GetPointOnLine(c.t);
        EXPECT_THAT(Vec2(sample.origin), NearVector(c.point)) << c.why;
        EXPECT_THAT(Vec2(sample.direction), NearVector(c.normal)) << c.why;
    }
    EXPECT_THROW(LoadLine("[]", false).GetPointOnLine(0.5F), InvalidOperationError);
}

TEST_F(Shoreline, BarePointsMakeOneSmoothCurve)
{
    LoadScene(
        "objects: [{ name: Ring, components: { Line: { points: [[-1, -1], [-1, 1], [1, 1], [1, -1]], "
        "ClosedLine: true } } }]");
    for (float t = 0.0F; t < 1.0F; t += 0.07F) {
        const Ray sample = Get<Line>("Ring").GetPointOnLine(t);
        // The circle is centred on the origin with radius 1 and runs clockwise, so the left normal
        // points outwards and equals the position.
        EXPECT_THAT(sample.origin, NearVector(sample.direction)) << "Not on the unit circle at " << t;
    }
}

TEST_F(Shoreline, EditingKeepsTheAnchorsLinked)
{
    Line& line = LoadLine(Square, true);
    line.RemovePoint(1);
    // Without the corner at (0, 4) a triangle is left: two sides of 4 and a diagonal of the root
    // of 32. The later anchors move up, and their names follow their new index.
    EXPECT_FLOAT_EQ(line.GetLineLength(), 8.0F + std::sqrt(32.0F));
    EXPECT_EQ(line.AnchorPoints()[0]->NextPoint.lock(), line.AnchorPoints()[1]);
    EXPECT_EQ(line.AnchorPoints()[1]->Name, "point 1");
    EXPECT_NEAR(line.AnchorPoints()[1]->CornerAngle, 45.0F, NearEnough);

    line.AddPointAtTheEnd({2, -2});
    line.ClosedLine = false;
    // The links are rebuilt after the flag has changed, so the last anchor of the now open line
    // has no next one.
    line.ReasignNeighbourPoints();
    EXPECT_EQ(line.AnchorPoints()[3]->PreviousPoint.lock(), line.AnchorPoints()[2]);
    EXPECT_EQ(line.GetNextPoint(3), nullptr);
    EXPECT_THROW(line.RemovePoint(4), ArgumentOutOfRangeError);
}

TEST_F(Shoreline, AFixedBandClosesOnItself)
{
    const Mesh& mesh = MeshOf(LoadLine(Square, true, "WavesFX: { segments: 8 }"));
    ASSERT_EQ(mesh.vertices.size(), 16U);
    // Eight samples over 16 units lie 2 apart, and each has an inner and an outer vertex. Index 3
    // is the outer one of the second sample, at height 2 and pushed out to the left.
    EXPECT_THAT(mesh.vertices[3], NearVector(Vec3(-0.5F * (std::sin(0.16F) + 1.0F), 2.0F, 0.0F)));
    ASSERT_EQ(mesh.triangles.size(), 48U);
    // The last of the eight quads joins vertices 14 and 15 to 0 and 1, so the band has no gap and
    // no doubled vertices.
    EXPECT_THAT(std::vector(mesh.triangles.end() - 6, mesh.triangles.end()), testing::ElementsAre(14, 15, 0, 1, 0, 15));
}

TEST_F(Shoreline, OnlyTheOuterEdgeOfTheSurfMoves)
{
    const Mesh& mesh = MeshOf(
        LoadLine("[{ Position: [0, 0] }, { Position: [5, 0] }]", false,
                 "WavesFx2: { initialized: true, segments: 4, externalDecal: 1, minimalThickness: 2, timeScale: 1 }"));
    // An open line with 4 segments has 5 samples of two vertices each, and 4 quads of six indices.
    ASSERT_EQ(mesh.vertices.size(), 10U);
    EXPECT_EQ(mesh.triangles.size(), 24U);
    // A copy, because mesh refers to the live mesh that the next frames change.
    const std::vector<Vec3> before = mesh.vertices;
    RunSeconds(0.4F);
    EXPECT_NE(mesh.vertices, before);
    for (int sample = 0; sample < 5; ++sample) {
        EXPECT_THAT(mesh.vertices[2 * sample], NearVector(Vec3(sample, -1, 0)));
        // The outer edge swings between 1 and 1.5. Its lowest point is 2, the minimalThickness,
        // above the inner edge at -1.
        EXPECT_NEAR(mesh.vertices[2 * sample + 1].y, 1.25F, 0.25F);
    }
}

TEST_F(Shoreline, WaterScrollsWithTheClock)
{
    const Line& line = LoadLine(Square, true, "OffsetMat: { scrollSpeedX: 2, scrollSpeedY: -1 }");
    // A reference, so that both expectations read the offset as it is by then.
    const Vec2& offset = line.GetComponent<MeshRenderer>()->material.textureOffset;
    RunSeconds(1);
    EXPECT_THAT(offset, NearVector(Time::Now() * Vec2(2, -1)));

    // A pause leaves the water where the clock has it when it flows again.
    Handle(line.GetComponent<OffsetMat>())->SetEnabled(false);
    RunSeconds(1);
    Handle(line.GetComponent<OffsetMat>())->SetEnabled(true);
    // The offset is worked out from the clock, not added up frame by frame; a sum would miss the
    // second spent switched off and be short by (2, -1).
    RunFrames();
    EXPECT_THAT(offset, NearVector(Time::Now() * Vec2(2, -1)));
}

}  // namespace
}  // namespace VEXO::Castellune
