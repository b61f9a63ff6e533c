/*
 * Checks the helpers that search, measure, destroy and lay out scene objects, along with captured
 * routines, circle packing and line morphing. The fixture supplies two building blocks: Square
 * makes a visible object of known size, and LoadTree loads a small hierarchy with repeated names
 * and an inactive branch. Objects are then examined directly, and frames or seconds are run only
 * where a routine or a morph needs time to pass. Expected positions and sizes are exact wherever
 * the arithmetic allows it.
 */
#include "core/bounds/BoundsExtension.h"
#include "core/bounds/BoundsIntUtils.h"
#include "core/bounds/BoxColliderExtension.h"
#include "core/bounds/RectTransformUtils.h"
#include "core/objects/Coroutine.h"
#include "core/objects/GameObjectUtils.h"
#include "core/objects/IDependencies.h"
#include "core/objects/RendererExtension.h"
#include "core/objects/TransformExtension.h"
#include "core/shapes/CirclePacker.h"
#include "core/shapes/Morpher.h"
#include "core/utilities/ListExtension.h"
#include "engine/content/Resources.h"
#include "engine/picking/Collider.h"
#include "engine/renderers/LineRenderer.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/tilemaps/Grid.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace VEXO {
namespace {

using namespace GameObjectExtension;
using testing::ElementsAre;

class ObjectHelpers : public EngineTest {
protected:
    /// An object that draws a square of one unit.
    static SceneObject& Square(Vec2 position, SceneObject* parent = nullptr)
    {
        SceneObject& object = SceneObject::Create("Square", parent);
        object.transform().SetLocalPosition({position, 0});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = GetResources().Load<Sprite>("Images/Fx/white64");
        renderer.drawMode = SpriteDrawMode::Sliced;
        return object;
    }

    // Names B and C occur twice and A is inactive, so a search shows by its result which order it
    // follows and whether it enters inactive objects.
    SceneObject& LoadTree()
    {
        LoadScene(R"(
objects:
  - name: Root
    children:
      - { name: A, active: false, children: [{ name: B, components: { Grid: {} } }, { name: Deep, children: [{ name: C }] }] }
      - { name: B, children: [{ name: C }] }
)");
        return ObjectAt("Root");
    }
};

TEST_F(ObjectHelpers, FindDescendantsInTheirOwnOrder)
{
    using namespace TransformExtension;
    const SceneObject& root = LoadTree();
    const auto find = [&](const char* name, SearchType type) {
        const Transform* found = FindInChildren(root.transform(), name, type);
        return found != nullptr ? GameObjectUtils::GetPath(found->object()) : "";
    };
    EXPECT_EQ(find("B", SearchType::DepthFirst), "Test/Root/A/B");
    EXPECT_EQ(find("B", SearchType::BreadthFirst), "Test/Root/B");
    // BreadthFirst tries the direct children and then goes through each child's branch in turn. C
    // is no direct child of Root, so the deeper one under A is found before Root/B/C.
    EXPECT_EQ(find("C", SearchType::BreadthFirst), "Test/Root/A/Deep/C");
    EXPECT_EQ(find("Root", SearchType::DepthFirst), "");

    EXPECT_THAT(ListExtension::ConvertList(GetChildsRecu(root), &SceneObject::name),
                ElementsAre("A", "B", "Deep", "C", "B", "C"));
    EXPECT_THAT(GameObjectUtils::GetHierarchyUpFromRoot(ObjectAt("Root/B")),
                ElementsAre(&root.transform(), &ObjectAt("Root/B").transform()));
    // The only Grid sits under the inactive A. IsTypeOfRecu does not count it, while
    // GetComponentsRecu does.
    EXPECT_FALSE(IsTypeOfRecu<Grid>(root));
    EXPECT_EQ(GetComponentsRecu<Grid>(root).size(), 1U);
    EXPECT_THROW(GetInterfaces<Grid>(root), Error);
}

TEST_F(ObjectHelpers, FillLinksAndNameTheObjectThatLacksOne)
{
    const Transform& holder = LoadTree().transform();
    Handle<Grid> grid;
    // The handle is still empty, so the message is completed with the path of the holder, which
    // tells the reader which object to repair.
    EXPECT_THAT([&] { RequireLink(grid, "no grid found in ", holder); },
                testing::ThrowsMessage<MissingReferenceError>("no grid found in Test/Root"));
    FillFromChildren(grid, holder);
    EXPECT_EQ(grid.get(), &Get<Grid>("Root/A/B"));
}

TEST_F(ObjectHelpers, DestroyAtOnce)
{
    SceneObject& root = Square({});
    // The list holds two children, a null and the root. No frame runs before Clean, so the
    // children's handles must be dead as soon as ClearAllChild returns; only the root is left.
    std::vector<Handle<SceneObject>> objects{&Square({}, &root), &Square({}, &root), nullptr, &root};
    DestroyAll<Renderer>(root, false, {"Default"});
    EXPECT_TRUE(IsTypeOf<Renderer>(root));
    DestroyAll<Renderer>(root, true);
    EXPECT_FALSE(IsTypeOfRecu<Renderer>(root));

    ClearAllChild(&root);
    ListExtension::Clean(objects);
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_EQ(objects.size(), 1U);
}

TEST_F(ObjectHelpers, MeasureOnlyWhatIsShownAndNotLeftOut)
{
    SceneObject& root = SceneObject::Create("Root");
    Square({4, 0}, &root);
    Square({6, 2}, &root);
    SceneObject& tagged = Square({50, 0}, &root);
    tagged.tag = "DoNotBounds";
    Square({1, 1}, &tagged);
    Square({0, 50}, &root).SetActive(false);
    const ObjectList leftOut{&Square({-50, 0}, &root)};

    // The two squares that count span x from 3.5 to 6.5 and y from -0.5 to 2.5. Left out are the
    // tagged object with its child, the inactive one and the one in the list.
    EXPECT_EQ(BoundsRender(root, true, leftOut), (Bounds{{5, 1, 0}, {3, 3, 0}}));
    // Without the descendants nothing is left to measure, since the root draws nothing itself.
    EXPECT_EQ(BoundsRender(root, false), Bounds());

    root.transform().SetLocalScale(Vec3(2));
    auto& collider = root.AddComponent<BoxCollider>();
    BoxColliderExtension::FitWithRenderer(&collider, 7, leftOut);
    // The collider is stored in local units, so the root's scale of 2 must be divided out here. It
    // shows again in the world bounds below, where even the depth of 7 becomes 14.
    EXPECT_EQ(collider.center, Vec3(5, 1, 0));
    EXPECT_EQ(collider.size, Vec3(3, 3, 7));
    EXPECT_EQ(BoundsCollider(root, false), (Bounds{{10, 2, 0}, {6, 6, 14}}));
}

TEST_F(ObjectHelpers, ListTheCellsAroundABox)
{
    const Grid& grid = SceneObject::Create("Grid").AddComponent<Grid>();
    // The centre is floored to its cell, so -0.5 gives -1, while the size is rounded with halves
    // going to the even number: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0.
    EXPECT_EQ(BoundsIntUtils::From(grid, {{1.5F, -0.5F, 0}, {2.5F, 3.5F, 0.5F}}), (BoundsInt{{1, -1, 0}, {2, 4, 0}}));
    EXPECT_THAT(BoundsIntUtils::Cells({{0, 0, 2}, {1, 1, 0}}),
                ElementsAre(Vec3i(-2, -1, 2), Vec3i(-2, 0, 2), Vec3i(-1, -1, 2), Vec3i(-1, 0, 2)));
    // Each axis covers one cell more than its size, here 5 * 3 = 15. A size of -3 covers none,
    // even though the other axis does.
    EXPECT_EQ(BoundsIntUtils::Cells({{10, 20, 0}, {4, 2, 0}}).size(), 15U);
    EXPECT_TRUE(BoundsIntUtils::Cells({{}, {-3, 2, 0}}).empty());
}

TEST_F(ObjectHelpers, GiveTheScaleAtWhichTheFirstCrossedSideFits)
{
    // The outer box reaches 2 from its centre and the inner box 1 from its own. At x = 1.5 only
    // 0.5 is left to the side, hence the scale 0.5. In the last case x leaves 0.75 and is taken
    // first, though y leaves just 0.1. The z axis is switched off.
    const struct {
        Vec3 center;
        float scale;
    } cases[] = {{{0, 0, 9}, 1}, {{1.5F, 0, 0}, 0.5F}, {{0, -1.5F, 0}, 0.5F}, {{1.25F, 1.9F, 0}, 0.75F}};
    for (const auto& c : cases) {
        float scale = 0;
        EXPECT_EQ(BoundsExtension::BoundsContainsBounds({{}, Vec3(4)}, {c.center, Vec3(2)}, scale, true, true, false),
                  c.scale == 1);
        EXPECT_EQ(scale, c.scale);
    }
}

TEST_F(ObjectHelpers, MoveAnchorsWithoutMovingTheRectangle)
{
    auto& parent = SceneObject::Create("Parent").AddComponent<RectTransform>();
    parent.SetSizeDelta({400, 200});
    RectTransform& rect = RectTransformExtension::AddRectransform(SceneObject::Create("Child"), &parent.object(),
                                                                  RectTransformAnchorPosition::TopRight,
                                                                  RectTransformPivotPosition::BottomLeft);
    EXPECT_EQ(rect.AnchorMin(), Vec2(1, 1));
    EXPECT_EQ(rect.Pivot(), Vec2(0, 0));
    rect.SetSizeDelta({100, 50});
    const Rect before = rect.WorldRect();

    RectTransformUtils::AnchorsToCorners(&rect);
    // The child's lower left corner lies at the parent's centre, so the anchors start at 0.5 and
    // end at 0.5 + 100 / 400 and 0.5 + 50 / 200.
    EXPECT_EQ(rect.AnchorMin(), Vec2(0.5F, 0.5F));
    EXPECT_EQ(rect.AnchorMax(), Vec2(0.75F, 0.75F));
    EXPECT_EQ(rect.WorldRect(), before);

    // A parent without width would mean a division by zero, so the anchors stay as they are.
    parent.SetSizeDelta({0, 200});
    RectTransformUtils::AnchorsToCorners(&rect);
    EXPECT_EQ(rect.AnchorMax(), Vec2(0.75F, 0.75F));
}

TEST_F(ObjectHelpers, SetAnchorsAndPivotOnARectangleThatKeepsItsSize)
{
    auto& parent = SceneObject::Create("Parent").AddComponent<RectTransform>();
    auto& child = SceneObject::Create("Child").AddComponent<RectTransform>();
    child.SetSizeDelta({100, 50});
    for (const auto anchor :
         {RectTransformAnchorPosition::StretchFourCorners, RectTransformAnchorPosition::StretchTopCorners,
          RectTransformAnchorPosition::BottomMiddle}) {
        // The object already has a RectTransform, which must be reused: the address and the size
        // stay the same while only the anchors change.
        RectTransform& rect = RectTransformExtension::AddRectransform(child.object(), &parent.object(), anchor);
        EXPECT_EQ(&rect, &child);
        EXPECT_EQ(rect.SizeDelta(), Vec2(100, 50)) << static_cast<int>(anchor);
        EXPECT_EQ(rect.Pivot(), Vec2(0.5F, 0.5F));
    }
    EXPECT_EQ(child.AnchorMin(), Vec2(0.5F, 0));
    EXPECT_EQ(child.AnchorMax(), Vec2(0.5F, 0));
}

Routine AnswerLater(bool fail)
{
    co_await Seconds(1);
    if (fail) {
        throw FormatError("no answer");
    }
    // The first yielded value is the result and ends the routine, so the line after it must never
    // run.
    co_yield 42;
    ADD_FAILURE() << "the routine went on after its result";
}

TEST_F(ObjectHelpers, CaptureARoutinesResultOrFailure)
{
    Transform& host = SceneObject::Create("Host").transform();
    const auto answer = MonoBehaviorExt::StartCoroutine<int>(host, AnswerLater(false));
    const auto failure = MonoBehaviorExt::StartCoroutine<int>(host, AnswerLater(true));
    RunSeconds(0.5F);
    // Until the routine has finished, Value gives the default of its type.
    EXPECT_EQ(answer.Value(), 0);
    RunSeconds(1);
    EXPECT_EQ(answer.Value(), 42);
    // The exception is kept and thrown again to whoever asks for the value, not out of the frame
    // in which the routine failed.
    EXPECT_THROW(failure.Value(), FormatError);
}

TEST_F(ObjectHelpers, PackCirclesApartAndTowardsTheMiddle)
{
    const CirclePacker packer({0, 0, 20, 0});
    // The first two are pushed apart until their centres are 1 apart, at 9.5 and 10.5. Then each
    // circle moves a twentieth of the way to the middle at (10, 0): 9.5 becomes 9.525, and (0, 4)
    // becomes (0.5, 3.8).
    EXPECT_THAT(
        packer.Iterate({&Square({9.75F, 0}), &Square({10.25F, 0}), &Square({0, 4})}, 2),
        ElementsAre(NearVector(Vec3(9.525F, 0, 0)), NearVector(Vec3(10.475F, 0, 0)), NearVector(Vec3(0.5F, 3.8F, 0))));
}

TEST_F(ObjectHelpers, MorphALineOntoAnother)
{
    auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
    Morpher morpher(&line);
    std::vector<Vec3> origin{{0, 0, 0}, {2, 0, 0}};
    std::vector<Vec3> destination{{0, 3, 0}, {1, 3, 0}};
    int ends = 0;
    morpher.InitMorphe(origin, destination, [&ends] { ++ends; });
    // The morph ends on the tenth call. The two calls after it make sure that the callback does
    // not run again.
    for (int frame = 1; frame <= 12; ++frame) {
        RunFrames();
        morpher.Morphe();
        EXPECT_EQ(morpher.IsMorphing(), frame < 10);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(line.points.front(), NearVector(destination.front()));
    EXPECT_THAT(line.points.back(), NearVector(destination.back()));
}

}  // namespace
}  // namespace VEXO
