/*
 * Plays finger gestures on small scenes and checks where objects end up and which events they
 * raise. The first fixture carries a crate whose Dragable follows the finger, over a drop spot or
 * out of a supply that hands out copies; the second pulls a kite whose Movable glides after the
 * pointer and can fly to a target. Events are noted as words in a shared trace, which Heard
 * returns and empties, so a test can check one stage at a time.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Screen.h"
#include "legacy/dragging/Dragable.h"
#include "legacy/dragging/DrageableSpot.h"
#include "legacy/dragging/Movable.h"
#include "legacy/dragging/MovableGizmos.h"
#include "legacy/touch/TouchClone.h"
#include "legacy/touch/TouchSceneTest.h"

namespace {

using namespace engine;
using VEXO::Interaction::Movable;

class Dragging : public TouchSceneTest {
protected:
    /// A unit box at (1, 1), on a shelf at (1, 0).
    void LoadCrate(const std::string& settings, const std::string& more = {})
    {
        // The settings land inside the braces of Dragable, and further objects follow the shelf as
        // its siblings, so they must start on a new line at the same indent.
        LoadTouchScene(R"(
  - name: Shelf
    position: [1, 0]
    children:
      - name: Crate
        position: [0, 1]
        components: { BoxCollider: {}, TaggeableBase: {}, Dragable: { )" +
                       settings + " } }" + more);
    }
    /// The same, with a drop spot at (5, 1) that notes its events.
    TageableSpot& LoadCrateAndSpot(const std::string& more = {})
    {
        // The spot lies half a unit deeper than the crate, yet two unit boxes still overlap at
        // that distance.
        LoadCrate("", R"(
  - { name: Spot, position: [5, 1, 0.5], components: { BoxCollider: { isTrigger: true }, TageableSpot: {} } })" +
                          more);
        auto& spot = Get<TageableSpot>("Spot");
        Note(spot.m_OnEnter, "enter");
        Note(spot.m_OnExit, "exit");
        Note(spot.m_OnCompute, "drop");
        return spot;
    }
    /// Ends with the finger still down, after the overlaps there have been reported.
    void Carry(Vec2 from, Vec2 to)
    {
        Press(At(from.x, from.y));
        DragTo(to.x, to.y);
        RunFrames();
    }
    Vec3 Crate() { return PositionOf("Shelf/Crate"); }
};

TEST_F(Dragging, TheRootFollowsTheFingerAsItsSettingsAllow)
{
    // The finger moves by (2.6, -2.6), which takes the crate from (1, 1) to (3.6, -1.6). An
    // interpolation of 0.5 covers half of that, and 2 does not overshoot. The grid goes up to the
    // next step: 3.6 to 4, and -1.6 to -1.5, plus the shift of 0.1. A local limit of 2 means 3 in
    // the world, as the shelf is at 1; the shift of m_DecalPos comes after the limit, 2 + 0.5. The
    // pen limits x and y but not z.
    const struct {
        const char* settings;
        Vec3 expected;
    } cases[] = {
        {"", {3.6F, -1.6F, 0}},
        {"m_Z: -2", {3.6F, -1.6F, -2}},
        {"m_DragAxis: [1, 0, 0], m_Z: -2", {3.6F, 1, 0}},
        {"m_DgblInterpolation: 0.5", {2.3F, -0.3F, 0}},
        {"m_DgblInterpolation: 2", {3.6F, -1.6F, 0}},
        {"m_Grid: [0.5, 0.5, 0], m_GridDecal: [0, 0.1, 0]", {4, -1.4F, 0}},
        {"m_Born: [1, 0, 0], m_BornMax: [2, 0, 0]", {3, -1.6F, 0}},
        {"m_Born: [1, 0, 0], m_BornMax: [2, 0, 0], m_BornIsLocal: false, m_DecalPos: [0.5, 0, 0]", {2.5F, -1.6F, 0}},
        {"m_BornBox: /Pen", {2, -1, 0}},
    };
    for (const auto& c : cases) {
        Restart();
        trace.clear();
        LoadCrate(c.settings,
                  "\n  - { name: Pen, position: [0, 0, 9], components: { BoxCollider: { size: [4, 2, 1] } } }");
        Note(Get<Dragable>("Shelf/Crate").m_OnNewPos, "moved");
        // Pressed a quarter unit off the centre, a distance that the crate must keep to the finger
        // instead of jumping under it.
        Press(At(1.25F, 1));
        DragTo(3.85F, -1.6F);
        EXPECT_THAT(Crate(), NearVector(c.expected)) << c.settings;
        EXPECT_EQ(Heard(), "moved ") << c.settings;
        Release(At(3.85F, -1.6F));
        // The lift by m_Z lasts only as long as the hold.
        EXPECT_EQ(Crate().z, 0) << c.settings;
    }
}

TEST_F(Dragging, WhatIsLeftOutOfBoundsStepsBackEvenIntoANarrowRange)
{
    LoadCrate("m_Born: [1, 0, 0], m_BornMax: [10, 0, 0]");
    auto& crate = Get<Dragable>("Shelf/Crate");
    // Places the crate with no finger on it and notes its local x after each of four runs of
    // frames.
    const auto stepsFrom = [&](float x) {
        crate.transform().SetLocalPosition({x, 0, 0});
        std::vector<float> steps;
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames();
            steps.push_back(crate.transform().LocalPosition().x);
        }
        return steps;
    };
    const auto near = testing::FloatNear(NearEnough);
    // It comes back by one unit at a time and stops at the first place inside, 9.5, not at the
    // limit of 10.
    EXPECT_THAT(stepsFrom(12.5F), testing::Pointwise(near, {11.5F, 10.5F, 9.5F, 9.5F}));
    // From 0.5 a whole step would jump over a range this narrow, so the crate settles at 0.1, half
    // the maximum, and does not swing from side to side.
    crate.m_BornMax.x = 0.2F;
    EXPECT_THAT(stepsFrom(1.5F), testing::Pointwise(near, {0.5F, 0.1F, 0.1F, 0.1F}));
}

TEST_F(Dragging, ASpotReportsWhatIsCarriedThroughAndWhatIsDropped)
{
    auto& spot = LoadCrateAndSpot();
    Carry({1, 1}, {5, 1});
    EXPECT_EQ(spot.CurrentElt(), &Get<TaggeableBase>("Shelf/Crate"));
    // Going on to 8 and back to 5 leaves the spot and enters it again, hence the second enter
    // before the drop.
    DragTo(8, 1);
    DragTo(5, 1);
    RunFrames();
    Release(At(5, 1));
    // The further frames would show a late exit or a second drop, if there were one.
    RunFrames(3);
    EXPECT_EQ(Heard(), "enter exit enter drop ");
    EXPECT_EQ(spot.CurrentElt(), nullptr);

    // Rejecting from within the drop event sends the crate back to where it was picked up, x 5 and
    // not 5.3.
    spot.m_OnCompute.Add(nullptr, [&spot](ITaggeable&) { spot.Rejected(); });
    Carry({5, 1}, {5.3F, 1});
    Release(At(5.3F, 1));
    EXPECT_EQ(Heard(), "drop ") << "what is picked up inside does not enter";
    EXPECT_THAT(Crate(), NearVector(Vec3(5, 1, 0)));

    spot.IgnoreGo(ObjectAt("Shelf/Crate"), true);
    Carry({5, 1}, {5.3F, 1});
    Release(At(5.3F, 1));
    EXPECT_EQ(Heard(), "");
}

TEST_F(Dragging, ASpotTakesOnlyRootsWithItsElementOnItsLayers)
{
    const struct {
        const char* why;
        std::function<void(TageableSpot&, SceneObject&)> arrange;
        bool taken;
    } cases[] = {
        {"nothing to tag", [](auto&, SceneObject& crate) { DestroyNow(crate.GetComponent<TaggeableBase>()); }, false},
        {"another layer", [](auto& spot, auto&) { spot.m_LLayers = {"Fruit"}; }, false},
        {"its layer", [](auto& spot, auto&) { spot.m_LLayers = {"Fruit", "Default"}; }, true},
        {"a part of the root",
         [](auto&, SceneObject& crate) { crate.GetComponent<Touchable>()->SetRoot(crate.Parent()); }, false},
        {"parts are allowed",
         [](auto& spot, SceneObject& crate) {
             crate.GetComponent<Touchable>()->SetRoot(crate.Parent());
             spot.m_ForceTestRoot = false;
         },
         true},
    };
    for (const auto& c : cases) {
        Restart();
        auto& spot = LoadCrateAndSpot();
        // The shelf gets an element too, so that a crate whose root is the shelf is refused for
        // being a part and not because the root has nothing to tag.
        ObjectAt("Shelf").AddComponent<TaggeableBase>();
        c.arrange(spot, ObjectAt("Shelf/Crate"));
        Carry({1, 1}, {5, 1});
        Release(At(5, 1));
        EXPECT_EQ(Heard(), c.taken ? "enter drop " : "") << c.why;
    }
}

TEST_F(Dragging, ASpotForgetsADestroyedTouchable)
{
    const auto& spot = LoadCrateAndSpot();
    Carry({1, 1}, {5, 1});
    // The finger is still down here. The spot must let go of the element without raising exit or
    // drop.
    DestroyNow(&Get<Touchable>("Shelf/Crate"));
    Release(At(5, 1));
    RunFrames();
    EXPECT_EQ(spot.CurrentElt(), nullptr);
    EXPECT_EQ(Heard(), "enter ");
}

TEST_F(Dragging, ASupplyHandsOutACopyThatIsDroppedBeforeItVanishes)
{
    LoadCrateAndSpot(R"(
  - name: Supply
    position: [-3, 0]
    components: { BoxCollider: {}, TaggeableBase: {}, Dragable: {}, TouchClone: { m_Tch: ., m_AutoDestroy: true } })");
    const auto& supply = Get<Touchable>("Supply");
    // The handle turns false once the object is destroyed, which is how the test sees the copy
    // vanish.
    Handle<SceneObject> copy;
    Get<TouchClone>("Supply").m_OnCloned.Add(nullptr, [&copy](SceneObject& made) { copy = &made; });
    Press(At(-3, 0));
    // A short first move sets off the drag before the long way to the spot.
    MoveTo(At(-2.8F, 0));
    DragTo(5, 1);
    RunFrames();

    ASSERT_TRUE(copy);
    EXPECT_THAT(copy->transform().Position(), NearVector(Vec3(5, 1, 0)));
    // The copy carries no TouchClone of its own, so dragging it does not hand out further copies.
    // It has also taken over the finger, while the supply stays in place and is not held.
    EXPECT_EQ(copy->GetComponent<TouchClone>(), nullptr);
    EXPECT_EQ(manager->FocusedTouchable(), copy->GetComponent<Touchable>());
    EXPECT_EQ(supply.GetTransform().Position(), Vec3(-3, 0, 0));
    EXPECT_FALSE(supply.IsHold());

    Release(At(5, 1));
    // The drop is heard although the copy is already gone right after the release, so the spot was
    // told before the copy was destroyed.
    EXPECT_EQ(Heard(), "enter drop ");
    EXPECT_FALSE(copy);
}

TEST_F(Dragging, WhatWasLiftedWhileInputWasBlockedIsPutDownWhenItReturns)
{
    LoadCrate("m_Z: -2", R"(
  - name: Supply
    position: [-3, 0]
    components: { BoxCollider: {}, Dragable: {}, TouchClone: { m_Tch: ., m_AutoDestroy: true } })");
    Handle<SceneObject> copy;
    Get<TouchClone>("Supply").m_OnCloned.Add(nullptr, [&copy](SceneObject& made) { copy = &made; });
    // Finger 0 lifts the crate and finger 1 draws a copy from the supply, so both kinds of hold
    // are open when input is blocked.
    Press(At(1, 1), 0);
    Press(At(-3, 0), 1);
    MoveTo(At(1.2F, 1), 0);
    MoveTo(At(-2.8F, 0), 1);
    RunFrames();
    ASSERT_EQ(Crate().z, -2);
    ASSERT_TRUE(copy);

    // Both fingers leave while input is blocked. Once it returns, the next frames must still lower
    // the crate and destroy the copy.
    manager->m_BlockInput = true;
    Release(At(1.2F, 1), 0);
    Release(At(-2.8F, 0), 1);
    manager->m_BlockInput = false;
    RunFrames();
    EXPECT_EQ(Crate().z, 0);
    EXPECT_FALSE(copy);
}

class Moving : public TouchSceneTest {
protected:
    Movable& LoadKite(const std::string& settings)
    {
        LoadTouchScene(R"(
  - name: Sky
    children:
      - { name: Kite, components: { BoxCollider2D: {}, Movable: { )" +
                       settings + " } } }");
        auto& kite = Get<Movable>("Sky/Kite");
        Note(kite.MoveBegin, "begin");
        Note(kite.DragEnd, "let-go");
        Note(kite.MoveEnd, "end");
        kite.Move.Add(nullptr, [this](Movable&, Vec3) { ++moves; });
        return kite;
    }
    /// The drag begins a quarter unit right of the pivot.
    void Pull(Vec2 to)
    {
        // Starts from where the kite is now, so that a second pull also grabs it; the second at
        // the end gives the glide time to arrive.
        const Vec3 from = Kite();
        Press(At(from.x, from.y));
        MoveTo(At(from.x + 0.25F, from.y));
        MoveTo(At(to.x, to.y));
        RunSeconds(1);
    }
    Vec3 Kite() { return PositionOf("Sky/Kite"); }

    int moves = 0;
};

TEST_F(Moving, GlidesAfterThePointerWithinItsAxesAndBounds)
{
    // The kite keeps the quarter unit between its pivot and the pointer, 4 - 0.25 = 3.75, unless
    // dragPivotRelative is off. A box of width 2 around 0 stops x at 1, its height of 6 leaves y
    // at 2, and its depth around 5 does not move z.
    const struct {
        const char* settings;
        Vec3 expected;
    } cases[] = {
        {"", {3.75F, 2, 0}},
        {"dragPivotRelative: false", {4, 2, 0}},
        {"moveAxisY: false", {3.75F, 0, 0}},
        {"moveBoundsEnabled: true, moveBounds: { center: [0, 0, 5], size: [2, 6, 1] }", {1, 2, 0}},
        {"dragStationary: true", {}},
        {"dragEnabled: false", {}},
    };
    for (const auto& c : cases) {
        Restart();
        LoadKite(c.settings);
        Pull({4, 2});
        Release(At(4, 2));
        RunFrames(5);
        EXPECT_THAT(Kite(), NearVector(c.expected)) << c.settings;
    }
}

TEST_F(Moving, FliesBackSilentlyToAnOriginThatMovesWithItsParent)
{
    const auto& kite = LoadKite("dragResetToOrigin: true");
    Pull({4, 2});
    // The pull itself raised Move, so the count starts again to show that the flight back raises
    // none.
    moves = 0;
    Release(At(4, 2));
    // The parent moves down during the flight, and the kite must land on the origin's new place,
    // (0, -1, 0).
    ObjectAt("Sky").transform().SetPosition({0, -1, 0});
    EXPECT_TRUE(RunUntil([&] { return !kite.Moving(); }));
    EXPECT_EQ(Kite(), Vec3(0, -1, 0));
    EXPECT_EQ(Heard(), "begin let-go end ");
    EXPECT_EQ(moves, 0);
    EXPECT_THAT(kite.BeginPosition(), NearVector(Vec3())) << "the pivot, where the drag began";
}

TEST_F(Moving, FliesToATargetAndKeepsItsFirstOrigin)
{
    auto& kite = LoadKite("dragResetToFirstOrigin: true");
    Pull({4, 2});
    Release(At(4, 2));
    // This pull begins with no wait for the flight home, away from the start, and still must not
    // replace the first origin.
    Pull({-2, 1});
    Release(At(-2, 1));
    EXPECT_EQ(kite.GetOrigin(), Vec3());
    Heard();

    ObjectAt("Sky").transform().SetPosition({1, 0, 0});
    const float start = Kite().x;
    // The target is local to a parent at x 1, so 3 becomes 4 in the world, and the depth of 7 is
    // ignored.
    kite.SetTargetLocal({3, 0, 7}, true, 0.5F);
    EXPECT_TRUE(kite.IsTargettingLocal());
    RunFrames();
    // 3 * 0.25 * 0.25 - 2 * 0.25 * 0.25 * 0.25 = 0.15625.
    EXPECT_NEAR(Kite().x, Lerp(start, 4.0F, 0.15625F), NearEnough) << "a smooth step of a quarter";
    EXPECT_TRUE(RunUntil([&] { return !kite.Moving(); }));
    EXPECT_EQ(Kite(), Vec3(4, 0, 0));
    EXPECT_EQ(Heard(), "end ");
    EXPECT_FALSE(kite.IsTargettingLocal());
}

TEST_F(Moving, ShowsItsGizmosOnlyInTheDebugView)
{
    LoadKite("drawGizmos: true");
    // Raises the drawing event on an empty list, so the vertices counted come from its listeners.
    const auto drawn = [] {
        DrawList list;
        list.Begin(Camera::MainView(), Screen::Size(), Color::White());
        Overlay overlay(list);
        Overlay::Drawing().Raise(overlay);
        return list.Vertices().size();
    };
    EXPECT_EQ(drawn(), 0);
    // The setting on the kite draws nothing by itself; it takes this component on the parent, and
    // it has to be enabled.
    auto& gizmos = ObjectAt("Sky").AddComponent<VEXO::Interaction::MovableGizmos>();
    EXPECT_GT(drawn(), 0);
    gizmos.SetEnabled(false);
    EXPECT_EQ(drawn(), 0);
}

}  // namespace
