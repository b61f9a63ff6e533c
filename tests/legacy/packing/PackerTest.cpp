/*
 * Packs squares into a canvas and checks their places, sizes and parents. The packer takes
 * objects, with or without starting places, pushes overlapping ones apart, and then scales and
 * centres the group within a box collider as its settings allow. One test traces exact results for
 * two squares, one scatters twelve objects, and one gives it nothing to measure.
 */
#include "engine/renderers/MeshRenderer.h"
#include "legacy/packing/Packer.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using namespace engine;

class Packing : public EngineTest {
protected:
    /// Two squares of side 2 under different parents, and a canvas around (10, 5).
    PackerMnh& LoadSquares(const std::string& canvasSize, const std::string& settings)
    {
        LoadScene(R"(
objects:
  - { name: Left, children: [{ name: A, scale: 2, components: { MeshRenderer: {} } }] }
  - { name: Right, children: [{ name: B, scale: 2, components: { MeshRenderer: {} } }] }
  - name: Canvas
    position: [10, 5]
    components: { BoxCollider: { size: )" +
                  canvasSize + " }, PackerMnh: { m_BxCld: ., " + settings + " } }");
        // The squares start under different parents; packing moves B under the parent of A, the
        // first object.
        a = &ObjectAt("Left/A");
        b = &ObjectAt("Right/B");
        return Get<PackerMnh>("Canvas");
    }

    Handle<SceneObject> a;
    Handle<SceneObject> b;
};

TEST_F(Packing, SeparatesFitsAndCentresAsItsSettingsAllow)
{
    // The centres start 1.5 apart around x 10, but squares of side 2 need a gap of 2, so each
    // moves by 0.25: A to 9.75 without centring, to 9 with it. The pair is then 4 wide, so a
    // canvas of width 2 halves it and one of width 8 doubles it. With m_SclCol at 2 the squares
    // are kept apart as if twice as large, hence a gap of 4 at side 2.
    const struct {
        const char* canvas;
        const char* settings;
        Vec3 first;
        float gap;
        float side;
    } cases[] = {
        {"[4, 2]", "m_IterationNbr: 1, m_Zpos: 3", {9, 5, 3}, 2, 2},
        {"[4, 2]", "m_IterationNbr: 1, m_Recenter: false", {9.75F, 5, 0}, 2, 2},
        {"[4, 2]", "m_IterationNbr: 2, m_Recenter: false, m_FitScale: false", {9.975F, 5.1F, 0}, 1.8F, 2},
        {"[2, 9]", "m_IterationNbr: 1", {9.5F, 5, 0}, 1, 1},
        {"[2, 9]", "m_IterationNbr: 1, m_AllowReduce: false", {9, 5, 0}, 2, 2},
        {"[8, 9]", "m_IterationNbr: 1", {8, 5, 0}, 4, 4},
        {"[8, 9]", "m_IterationNbr: 1, m_AllowFill: false, m_SclCol: 2", {8, 5, 0}, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Restart();
        auto& packer = LoadSquares(c.canvas, c.settings);
        packer.Pack({a, b}, {{a, {0, 0, 0}}, {b, {1.5F, 0, 0}}});
        EXPECT_THAT(a->transform().Position(), NearVector(c.first));
        EXPECT_THAT(b->transform().Position(), NearVector(c.first + Vec3(c.gap, 0, 0)));
        EXPECT_NEAR(b->transform().LocalScale().x, c.side, NearEnough);
        EXPECT_THAT(ObjectAt("Left").Children(), testing::ElementsAre(a, b));
    }
}

TEST_F(Packing, ScattersManyObjectsIntoTheCanvasWithoutOverlap)
{
    const Bounds canvas = LoadSquares("[6, 4]", "").m_BxCld->WorldBounds();
    IPacker::Objects objects;
    for (int count = 0; count < 12; ++count) {
        objects.push_back(&SceneObject::Create("Shell").AddComponent<MeshRenderer>().object());
    }
    // No starting places are given here, so the packer has to choose them.
    Packer(Get<BoxCollider>("Canvas")).Pack(objects);
    for (const auto& object : objects) {
        const Bounds bounds = object->GetComponent<MeshRenderer>()->WorldBounds();
        // The bounds are drawn in a little, so that an object touching the edge does not fail by
        // rounding.
        EXPECT_TRUE(canvas.Contains(bounds.Min() + Vec3(NearEnough)) &&
                    canvas.Contains(bounds.Max() - Vec3(NearEnough)));
        for (const auto& other : objects) {
            // Objects count as discs: their centres must be about one width apart, with two
            // percent allowed for an unfinished separation.
            EXPECT_TRUE(other == object ||
                        glm::distance(bounds.center, other->transform().Position()) > 0.98F * bounds.size.x);
        }
    }
}

TEST_F(Packing, LeavesObjectsWithoutSizeAtFinitePlaces)
{
    auto& packer = LoadSquares("[4, 2]", "");
    // Without a renderer A has no size, and B is scaled to zero. Both start at one point, so
    // neither the direction between them nor the size of the group can be divided by.
    DestroyNow(a->GetComponent<MeshRenderer>());
    b->transform().SetLocalScale({});
    packer.Pack({});
    packer.Pack({a, b}, {{a, {}}, {b, {}}});
    // With nothing to fit, A keeps its scale of 2 and both end at the centre of the canvas.
    EXPECT_THAT(a->transform().LocalScale(), NearVector(Vec3(2)));
    EXPECT_THAT(a->transform().Position(), NearVector(Vec3(10, 5, 0)));
    EXPECT_THAT(b->transform().Position(), NearVector(Vec3(10, 5, 0)));
}

}  // namespace
