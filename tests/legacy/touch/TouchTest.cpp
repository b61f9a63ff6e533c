/*
 * Fingers and mouse events are fed into the engine's input, and what a Touchable reports is
 * compared with a trace of words in the order they were noted. Heard empties that trace, so an
 * expectation covers what came since the last call, and a bare Heard() throws away words that the
 * case does not care about. Two fixtures share the touch scene: LegacyTouch works on touchables
 * and the callbacks bound to them, while LegacySceneLoader starts a change of scene and follows it
 * until SceneLoaderState holds no loader.
 */
#include "engine/input/Raycaster.h"
#include "engine/renderers/MeshRenderer.h"
#include "legacy/scenes/SceneLoader.h"
#include "legacy/scenes/SceneLoaderState.h"
#include "legacy/touch/TouchButtons.h"
#include "legacy/touch/TouchSceneTest.h"
#include "legacy/touch/TouchableRetention.h"

namespace {

using namespace engine;

// Add and language are described by name because scene content binds to them. CountOne and
// CountTen are bound from code through member pointers, with the owner as receiver, and they count
// on the component they are handed, so the owner's own total stays as it was.
struct Tally : Component {
    static void Describe(TypeBuilder<Tally>& type)
    {
        type.Base<Component>().Method("Add", &Tally::Add).Field("language", &Tally::language);
    }
    void Add(int amount) { total += amount; }
    void CountOne(Tally& other) { other.total += 1; }
    void CountTen(Tally& other) { other.total += 10; }

    int total = 0;
    // Starts on a value that no test binds, so that a write of Danish by content can be told from
    // no write.
    TextMgr::Language language = TextMgr::Language::Max;
};

class LegacyTouch : public TouchSceneTest {
protected:
    LegacyTouch() { Register<Tally>("TestTouchTally"); }

    /// Two unit squares that note their events: "a" at the origin, and "b" at (3, 0).
    void LoadPair(const std::string& more = {})
    {
        LoadTouchScene(R"(
  - { name: a, components: { Touchable: {}, BoxCollider2D: {} } }
  - { name: b, position: [3, 0], components: { Touchable: {}, BoxCollider: {} } })" +
                       more);
        // The loop variable is a std::string because the words are joined with +. Down, up, drag
        // and still carry the name of their square; the other words are the same for both, so the
        // named words around them tell whose they are.
        for (const std::string name : {"a", "b"}) {
            auto& touchable = Get<Touchable>(name);
            Note(touchable.m_TouchDown, name + ".down");
            Note(touchable.m_TouchUp, name + ".up");
            Note(touchable.m_TouchOver, "over");
            Note(touchable.m_TouchExit, "exit");
            Note(touchable.m_ClickedUp, "click");
            Note(touchable.m_DraggedStartTch, "start");
            Note(touchable.m_DraggedTch, name + ".drag");
            Note(touchable.m_DraggedEndTch, "end");
            Note(touchable.m_StaionnaryTch, name + ".still");
        }
    }

    void Mouse(bool down, Vec2 point)
    {
        GetInput().FeedMouseButton(MouseButton::Left, down, point);
        RunFrames();
    }
    void MouseTo(Vec2 point)
    {
        GetInput().FeedMouseMove(point);
        RunFrames();
    }

    /// A fresh pair, on a device that is touched with the mouse, or else with fingers.
    void LoadPairTouchedBy(bool mouse)
    {
        // The kind of device is set before the pair is loaded, so that the new scene's touch
        // manager finds it in place. The trace belongs to the test and not to the scene, so words
        // of the previous case have to be cleared by hand.
        Restart();
        GetDevice().isMobile = !mouse;
        trace.clear();
        LoadPair();
    }
    /// The mouse's button, or the first finger, on the way down, moving and on the way up.
    void Down(bool mouse, Vec2 point) { mouse ? Mouse(true, point) : Press(point); }
    void Move(bool mouse, Vec2 point) { mouse ? MouseTo(point) : MoveTo(point); }
    void Up(bool mouse, Vec2 point) { mouse ? Mouse(false, point) : Release(point); }
};

// A press that rests on its square and is lifted there ends in a click. One that moves gets
// "start" and drag words, and "end" in place of the click.
TEST_F(LegacyTouch, TellsATapFromADrag)
{
    LoadPair();
    const auto& a = Get<Touchable>("a");
    Press(At(0, 0));
    RunFrames();
    EXPECT_EQ(manager->CurrentTouchable(), &a);
    EXPECT_TRUE(a.IsHold());
    Release(At(0, 0));
    EXPECT_EQ(Heard(), "a.down a.still over a.up click ");
    EXPECT_TRUE(a.IsTouchedUp());
    RunFrames();
    // The touched-up state lasts for the frame of the release and is gone one frame later.
    EXPECT_FALSE(a.IsTouchedUp());
    EXPECT_EQ(manager->CurrentTouchable(), nullptr);

    Press(At(0, 0));
    MoveTo(At(0.3F, 0));
    // The point (3, 0) lies on b, yet the drag words still come from a and b hears nothing: a
    // finger stays with the touchable it went down on, and leaving that square shows as "exit" in
    // place of "over".
    MoveTo(At(3, 0));
    EXPECT_EQ(manager->CurrentState(), MultiTouchMgr::TouchState::Drag);
    EXPECT_TRUE(manager->HasStartDraging());
    Release(At(3, 0));
    EXPECT_EQ(Heard(), "a.down start a.drag over a.drag exit a.up end ");
}

TEST_F(LegacyTouch, EachFingerHasItsOwnTouchableUntilAnotherTakesItOver)
{
    LoadPair();
    Press(At(0, 0), 0);
    Press(At(3, 0), 1);
    EXPECT_EQ(Heard(), "a.down a.still over b.down ");
    // Finger 0 is already stationary in the frame in which finger 1 begins.
    EXPECT_EQ(manager->Info(), "2 - 2\n0 : 0 - Stationary\n1 : 1 - Began\n");
    EXPECT_THAT(Get<Touchable>("a").GetMyTouchPosition(), NearVector(Vec3(At(0, 0), 0)));

    Release(At(0, 0), 0);
    EXPECT_EQ(Heard(), "a.up click b.still over ");
    // The index counts the touches that are down and is not a finger's id: with finger 0 lifted,
    // index 0 gives the place of finger 1, and index 1, now past the end, gives a zero vector.
    EXPECT_THAT(manager->GetTouchPosFromIdx(0), NearVector(Vec3(At(3, 0), 0)));
    EXPECT_EQ(manager->GetTouchPosFromIdx(1), Vec3());

    // Finger 0 goes down on b while finger 1 still holds it, and takes it over. Lifting finger 1
    // therefore brings no "b.up"; b goes on resting under finger 0.
    Press(At(3, 0), 0);
    Heard();
    Release(At(3, 0), 1);
    EXPECT_EQ(Heard(), "b.still over ");

    // The touchable is destroyed with a finger on it, so the release must find nothing to tell.
    DestroyNow(&ObjectAt("b"));
    Release(At(3, 0), 0);
    EXPECT_EQ(Heard(), "");
}

TEST_F(LegacyTouch, ABoxHidesWhatIsFlatUnlessItsLayerIsIgnored)
{
    // Glass stands farther from the camera than a, at z 5 against 0, and still hides it: a hit on
    // a BoxCollider goes before one on a BoxCollider2D whatever the distance. As Glass has no
    // Touchable, the pick gives null and does not go on to a.
    LoadPair("\n  - { name: Glass, layer: Glass, position: [0, 0, 5], components: { BoxCollider: {} } }");
    const auto pick = [this] { return manager->GetTouchableAtPosition(At(0, 0).x, At(0, 0).y); };
    EXPECT_EQ(pick(), nullptr);
    manager->RegisterIgnoredLayer({"Glass"});
    EXPECT_EQ(pick(), &Get<Touchable>("a"));
    manager->UnRegisterIgnoredLayer({"Glass"});
    EXPECT_EQ(pick(), nullptr);

    // A disabled touchable keeps its collider but hears nothing of the tap.
    Get<Touchable>("b").SetEnabled(false);
    TapAt(At(3, 0));
    EXPECT_EQ(Heard(), "");
}

// The lift happens while the manager ignores input, so a's up is still owed when input returns. It
// has to be paid without a click, and before the next press is handled.
TEST_F(LegacyTouch, ATouchLiftedWhileInputWasBlockedEndsWhenInputReturnsButIsNoClick)
{
    const struct {
        const char* why;
        bool mouse;
        bool dragged;
        bool pressWithTheInput;
    } cases[] = {
        {"a finger that stayed put", false, false, false},
        {"a finger that dragged", false, true, false},
        {"a finger that dragged, and the next press comes with the input", false, true, true},
        {"the mouse that stayed put", true, false, false},
        {"the mouse that dragged", true, true, false},
        {"the mouse that stayed put, and the next press comes with the input", true, false, true},
    };
    for (const auto& c : cases) {
        LoadPairTouchedBy(c.mouse);
        const auto& a = Get<Touchable>("a");
        Down(c.mouse, At(0, 0));
        // A drag of 0.2 stays inside the unit square, whose edge is at 0.5, so the finger is
        // lifted above a in the dragged cases too.
        const Vec2 to = At(c.dragged ? 0.2F : 0.0F, 0);
        Move(c.mouse, to);
        Heard();
        manager->m_BlockInput = true;
        Up(c.mouse, to);
        RunFrames(2);
        // While input is blocked the manager lets go of its current touchable, but no event goes
        // out.
        EXPECT_EQ(manager->CurrentTouchable(), nullptr) << c.why;
        EXPECT_EQ(Heard(), "") << c.why;

        manager->m_BlockInput = false;
        // Without this frame the new press arrives together with the return of input, and "a.up"
        // must still come ahead of "b.down".
        if (!c.pressWithTheInput) {
            RunFrames();
        }
        Down(c.mouse, At(3, 0));
        Up(c.mouse, At(3, 0));
        EXPECT_EQ(Heard(), c.dragged ? "a.up end b.down b.up click " : "a.up b.down b.up click ") << c.why;
        EXPECT_FALSE(a.IsHold() || a.IsDraged()) << c.why;
        EXPECT_EQ(manager->GetTouchableID(a), MultiTouchMgr::NoFinger) << c.why;
    }
}

// Losing focus ends the touch with an up and nothing more, although the pointer never left the
// square.
TEST_F(LegacyTouch, ATouchThatTheLossOfFocusEndsIsNoClick)
{
    for (const bool mouse : {false, true}) {
        LoadPairTouchedBy(mouse);
        Down(mouse, At(0, 0));
        Heard();
        GetInput().FeedFocusLost();
        RunFrames(2);
        EXPECT_EQ(Heard(), "a.up ") << "mouse: " << mouse;
    }
}

// The distance is measured from the last place that counted as a move, not from the previous
// frame, so slow steps add up until they pass two pixels.
TEST_F(LegacyTouch, TheMouseMovesBeyondTwoPixelsAndRestsAfterHalfASecond)
{
    GetDevice().isMobile = false;
    LoadPair();
    const Vec2 start = At(0, 0);
    Mouse(true, start);
    MouseTo(start + Vec2(2, 0));
    MouseTo(start + Vec2(3, 0));
    EXPECT_EQ(Heard(), "a.down a.still over start a.drag over ");
    // The step to 2 did not count, so the delta runs from the start to 3. It is the old place
    // minus the new one, hence -3.
    EXPECT_EQ(manager->GetTouchFromFingerID(0).deltaPosition, Vec2(-3, 0));
    // The mouse can be read as finger 0 but is not counted among the touches.
    EXPECT_EQ(manager->GetTouchCount(), 0);

    // After 0.4 seconds the drag still stands; after 0.7 in all it has come to rest.
    RunSeconds(0.4F);
    EXPECT_EQ(manager->CurrentState(), MultiTouchMgr::TouchState::Drag);
    RunSeconds(0.3F);
    Heard();
    // From the resting place at 3, the step to 5 is two pixels and stays still, while 6 is three
    // away and drags. No second "start" is heard: resting does not end a drag, which the release
    // does.
    MouseTo(start + Vec2(5, 0));
    MouseTo(start + Vec2(6, 0));
    Mouse(false, start);
    RunFrames();
    EXPECT_EQ(Heard(), "a.still over a.drag over a.up end ");
}

TEST_F(LegacyTouch, OnADesktopAClickWithinOneFrameAndAFingerAreTaps)
{
    GetDevice().isMobile = false;
    LoadPair();
    // Both halves of the click are fed before a frame runs, so neither may swallow the other. The
    // press has no frame of its own to rest in, hence no "a.still".
    GetInput().FeedMouseButton(MouseButton::Left, true, At(0, 0));
    GetInput().FeedMouseButton(MouseButton::Left, false, At(0, 0));
    RunFrames(3);
    TapAt(At(3, 0));
    EXPECT_EQ(Heard(), "a.down a.up click b.down b.up click ");
}

TEST_F(LegacyTouch, CallbacksGetAComponentOfTheRootAndAreAddedOnce)
{
    LoadTouchScene(R"(
  - { name: Owner, components: { TestTouchTally: {} } }
  - name: Root
    children:
      - { name: Handle, components: { Touchable: { m_Root: .. }, BoxCollider2D: {} } }
      - { name: Load, components: { TestTouchTally: {} } })");
    auto& touchable = Get<Touchable>("Root/Handle");
    Tally* owner = &Get<Tally>("Owner");
    const int& total = Get<Tally>("Root/Load").total;
    // The same owner and method added twice are kept once, so a tap adds 1 + 10 = 11. The callback
    // for the end of a drag stays out of it, or the total would be 21. The component handed over
    // is the one on Load, found below m_Root, which is the parent of Handle.
    touchable.AddClickedUp<Tally>({owner, &Tally::CountOne});
    touchable.AddClickedUp<Tally>({owner, &Tally::CountOne});
    touchable.AddClickedUp<Tally>({owner, &Tally::CountTen});
    touchable.AddDraggedEnd<Tally>({owner, &Tally::CountTen});
    TapAt(At(0, 0));
    EXPECT_EQ(total, 11);

    // With CountTen removed a tap adds 1, which gives 12.
    touchable.RmClickedUp<Tally>({owner, &Tally::CountTen});
    TapAt(At(0, 0));
    EXPECT_EQ(total, 12);

    // A callback whose owner was destroyed is passed over, and the total stays at 12.
    DestroyNow(owner);
    TapAt(At(0, 0));
    EXPECT_EQ(total, 12);
}

// The amounts 1, 10 and 100 keep the bindings apart in a single total. A binding without an
// argument, as on Number, receives the value of the event itself, and one that names a field, as
// on Flag, writes it.
TEST_F(LegacyTouch, ButtonsCallWhatContentBinds)
{
    LoadTouchScene(R"(
  - { name: Tally, components: { TestTouchTally: {} } }
  - name: Plain
    components:
      BoxCollider2D: {}
      BT_Event:
        m_EvtUp: [{ target: /Tally, method: Add, argument: 1 }]
        m_EvtClicked: [{ target: /Tally, method: Add, argument: 10 }]
  - name: Number
    position: [2, 0]
    components: { BoxCollider2D: {}, BT_EventInt: { m_Value: 100, m_EvtInt: [{ target: /Tally, method: Add }] } }
  - name: Flag
    position: [4, 0]
    components:
      BoxCollider2D: {}
      BT_EventLg: { m_Language: Danish, m_EvtLgDown: [{ target: /Tally, method: language }] })");
    const auto& tally = Get<Tally>("Tally");
    TapAt(At(0, 0));
    EXPECT_EQ(tally.total, 11);
    Press(At(0, 0));
    MoveTo(At(0.2F, 0));
    Release(At(0.2F, 0));
    // Up is called after a drag as well, so 1 is added to 11, while the 10 of a click stays away.
    EXPECT_EQ(tally.total, 12) << "a drag is no click";
    Press(At(0, 0));
    manager->m_BlockInput = true;
    Release(At(0, 0));
    manager->m_BlockInput = false;
    RunFrames();
    EXPECT_EQ(tally.total, 13) << "nor is a press that was lifted while input was blocked";

    Press(At(2, 0));
    RunFrames(2);
    Release(At(2, 0));
    // The hold and its release call Add twice with m_Value: 13 + 200 = 213.
    EXPECT_EQ(tally.total, 213);
    Press(At(4, 0));
    EXPECT_EQ(tally.language, TextMgr::Language::Danish);
}

// The memory lasts longer than 0.8 seconds and less than 1.1, and b gets its full time although it
// replaces a.
TEST_F(LegacyTouch, TheLastTouchableIsRetainedForAWhile)
{
    LoadPair("\n  - { name: Memory, components: { TouchableRetention: {} } }");
    const auto& retention = Get<TouchableRetention>("Memory");
    TapAt(At(0, 0));
    RunSeconds(0.8F);
    EXPECT_EQ(retention.GetTouchable(), &Get<Touchable>("a"));
    TapAt(At(3, 0));
    RunSeconds(0.8F);
    EXPECT_EQ(retention.GetTouchable(), &Get<Touchable>("b"));
    // The retained touchable is a plain Touchable, so asking for it as a BT_Event gives null.
    EXPECT_EQ(retention.GetTouchableAs<BT_Event>(), nullptr);
    RunSeconds(0.3F);
    EXPECT_EQ(retention.GetTouchable(), nullptr);
}

class LegacySceneLoader : public TouchSceneTest {
protected:
    LegacySceneLoader()
    {
        // The loader fetches scenes by name from content. Garden is the target, and Test is the
        // name of the scene that the tests start in, so a way back needs a file too. Both have a
        // Camera with a raycaster, which TakesInput looks up after the load.
        for (const std::string name : {"Test", "Garden"}) {
            WriteContent("scenes/" + name + ".yaml", "objects: [{ name: Camera, components: { WorldRaycaster: {} } }]");
        }
        LoadTouchScene("\n  - { name: Door, components: { BoxCollider2D: {}, BT_LoadScene: { m_ScToLoad: Garden } } }");
    }

    bool TakesInput() { return Get<Raycaster>("Camera").IsEnabled(); }
    /// Gives the scene in which the load ends.
    std::string FinishLoad()
    {
        // An empty m_Loader marks the end of a load, so no test depends on how many frames a fade
        // takes.
        EXPECT_TRUE(RunUntil([this] { return !state.m_Loader; }));
        return GetScenes().Active().Name();
    }

    SceneLoaderState& state = GetService<SceneLoaderState>();
};

TEST_F(LegacySceneLoader, FadesThroughTheLoadingSceneAndBack)
{
    Note(state.m_OnLevelExit, "leave");
    Note(state.m_OnLoad, "once");
    Note(state.m_OnLoadPersistent, "always");
    Note(state.m_OnExitLoad, "arrived");
    // This handler runs inside the loading scene when the fade is fully opaque, so the change of
    // scenes is covered.
    state.m_OnLoadPersistentSz.Add(nullptr, [this](const std::string& target) {
        trace += target + " ";
        EXPECT_EQ(GetScenes().Active().Name(), "ScLoading");
        EXPECT_EQ(Get<MeshRenderer>("GoFadeNumsModel").material.color.a, 1.0F);
    });
    // The press alone starts the load, with no release, and input is off from that moment.
    Press(At(0, 0));
    EXPECT_FALSE(TakesInput());
    EXPECT_TRUE(state.m_IsLoading);
    EXPECT_EQ(FinishLoad(), "Garden");
    EXPECT_EQ(Heard(), "leave once always Garden arrived ");
    EXPECT_FALSE(state.m_IsLoading);

    SceneLoader::LoadPrecedent();
    EXPECT_EQ(FinishLoad(), "Test");
    // Handlers of m_OnLevelExit and m_OnLoad are dropped after one load, so the way back is heard
    // without "leave" and "once".
    EXPECT_EQ(Heard(), "always Test arrived ");
}

TEST_F(LegacySceneLoader, ARequestDuringAFadeIsDroppedAndLeavesInputOn)
{
    // This request comes from within the load of Garden, and the one below comes when Garden is
    // already there; neither may change the target or leave the raycaster off.
    state.m_OnLoad.Add(nullptr, [] { SceneLoader::LoadLevel("Test"); });
    SceneLoader::LoadLevel("Garden");
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find("Garden") != nullptr; }));
    EXPECT_EQ(SceneLoader::LastScene(), "Test");
    SceneLoader::LoadLevel("Test");
    EXPECT_EQ(FinishLoad(), "Garden");
    EXPECT_TRUE(TakesInput());
}

// A failed load ends in the scene it came from, with the error logged and input on, and not in the
// loading scene.
TEST_F(LegacySceneLoader, AnUnknownTargetLeadsBack)
{
    SceneLoader::LoadLevel("Nowhere");
    EXPECT_EQ(FinishLoad(), "Test");
    EXPECT_TRUE(TakeError("no scene named 'Nowhere'"));
    EXPECT_TRUE(TakesInput());
}

}  // namespace
