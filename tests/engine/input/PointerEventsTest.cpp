/*
 * Checks how fed touches, keys and mouse moves turn into handler calls, and which object a point
 * or a ray picks. Small components append "object.event" entries to one string in a shared
 * service, and Take returns that string and empties it, so an expectation covers just what
 * happened since the previous Take. The fixture's scene puts a panel with a key in front of a
 * board of 2D colliders. The last two tests load further scenes for shapes, rays and triggers.
 */
#include "engine/input/Raycaster.h"
#include "engine/picking/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "support/PointerTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Heard {
    std::string events;
};

// The space after an entry separates it from the next, so expected strings end in a space as well.
void Note(const Component& who, const std::string& what)
{
    GetService<Heard>().events += who.object().name + "." + what + " ";
}

struct Presses : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    static void Describe(TypeBuilder<Presses>& type) { type.Base<Component>(); }
    // The count follows the word directly, so the second of two quick presses reads "down2".
    void OnPointerDown(const PointerEvent& event) override { Note(*this, "down" + std::to_string(event.clickCount)); }
    // A press that is broken off arrives through the same hook as a release, and only the flag
    // tells them apart.
    void OnPointerUp(const PointerEvent& event) override { Note(*this, event.canceled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent&) override { Note(*this, "click"); }
};

// It handles no presses, so a plain tap on the panel leaves no entry.
struct Drags : Component, IDragHandler {
    static void Describe(TypeBuilder<Drags>& type) { type.Base<Component>(); }
    void OnBeginDrag(const PointerEvent&) override { Note(*this, "begin"); }
    void OnDrag(const PointerEvent&) override { Note(*this, "drag"); }
    void OnEndDrag(const PointerEvent&) override { Note(*this, "end"); }
};

struct Hovers : Component, IPointerEnterHandler, IPointerExitHandler {
    static void Describe(TypeBuilder<Hovers>& type) { type.Base<Component>(); }
    void OnPointerEnter(const PointerEvent&) override { Note(*this, "enter"); }
    void OnPointerExit(const PointerEvent&) override { Note(*this, "exit"); }
};

struct Triggers : Component, ITriggerHandler {
    static void Describe(TypeBuilder<Triggers>& type) { type.Base<Component>(); }
    void OnTriggerEnter(BoxCollider& other) override { Note(*this, "enter" + other.object().name); }
    void OnTriggerStay(BoxCollider&) override { Note(*this, "stay"); }
    void OnTriggerExit(BoxCollider&) override { Note(*this, "exit"); }
};

// Taking the panel (400 wide) and the key (100 wide) as centred on OnKey at scale 1, the panel
// spans x 440 to 840 and the key 590 to 690. So x 800 meets the panel alone, and x 100 misses
// both.
constexpr Vec2 OnKey{640, 360};
constexpr Vec2 OnPanel{800, 360};
constexpr Vec2 OnBoard{100, 100};

class PointerEventsTest : public PointerTest {
protected:
    PointerEventsTest()
    {
        Register<Presses>("Presses");
        Register<Drags>("Drags");
        Register<Hovers>("Hovers");
        Register<Triggers>("Triggers");
        // Board and Key hold the handlers, but their children Cells and Face are what gets hit, so
        // events have to climb to a parent. Decor overlaps the board without any handler, and the
        // tests expect hits to land on Cells instead.
        LoadScene(R"(
objects:
  - name: Board
    components: { Presses: {} }
    children: [{ name: Cells, components: { BoxCollider2D: { size: 100 } } }]
  - name: Decor
    components: { CircleCollider2D: { radius: 50, pickOrder: 1 } }
  - name: Screen
    template: ui/kit/Screen
    children:
      - name: Panel
        components: { RectTransform: { size: 400 }, HitArea: {}, CanvasGroup: {}, Drags: {} }
        children:
          - name: Key
            components: { RectTransform: { size: 100 }, Presses: {} }
            children: [{ name: Face, components: { Image: {} } }]
)");
    }

    static std::string Take() { return std::exchange(GetService<Heard>().events, {}); }
};

TEST_F(PointerEventsTest, ATapWithinOneFrameIsSeenDownThenUp)
{
    Input& input = GetInput();
    // Both edges arrive before a frame has run. They must be spread over two frames, or code that
    // polls once per frame would miss the tap. The device's finger 77 is renumbered to 0.
    input.FeedTouchDown(77, OnKey);
    input.FeedTouchUp(77, OnKey);
    input.FeedKey(Key::A, true);
    input.FeedKey(Key::A, false);
    RunFrames();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches().at(0).fingerId, 0);
    EXPECT_TRUE(input.IsHeld(Key::A));
    // A touch does not pass for the left mouse button.
    EXPECT_FALSE(input.IsHeld(MouseButton::Left));
    RunFrames();
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.WentUp(Key::A));
    RunFrames();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(Take(), "Key.down1 Key.up Key.click ");

    // The move away is fed in the same batch and must not overtake the release, or the click would
    // be lost. The count is 1 although a finger has just tapped the same key, so the two pointers
    // count separately.
    input.FeedMouseButton(MouseButton::Left, true, OnKey);
    input.FeedMouseButton(MouseButton::Left, false, OnKey);
    input.FeedMouseMove(OnBoard);
    RunFrames(3);
    EXPECT_EQ(Take(), "Key.down1 Key.up Key.click ");
}

TEST_F(PointerEventsTest, WidgetsCoverTheBoardAndQuickTapsAreCounted)
{
    // Nothing is heard, but the panel still keeps the tap from the board behind it.
    TapAt(OnPanel);
    EXPECT_EQ(Take(), "");
    TapAt(OnBoard);
    TapAt(OnBoard);
    // The pause ends the run of quick taps, so the next press counts as 1 again and not as 3.
    RunSeconds(1);
    Press(OnBoard);
    // The release goes to the board, where the press began. There is no click, because the pointer
    // is over another object by then, and the key hears nothing.
    Release(OnKey);
    EXPECT_EQ(Take(), "Board.down1 Board.up Board.click Board.down2 Board.up Board.click Board.down1 Board.up ");
}

TEST_F(PointerEventsTest, PressesGoThroughWhatIsFadedOutOrSwitchedOff)
{
    const auto hit = [] { return GetEventSystem().Raycast(OnKey)->name; };
    auto& group = Get<CanvasGroup>("Screen/Panel");
    EXPECT_EQ(hit(), "Face");
    // Each of the first three changes is undone before the next, so that every case shows its own
    // effect.
    group.SetAlpha(0);
    EXPECT_EQ(hit(), "Cells");
    group.SetAlpha(1);
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(hit(), "Cells");
    group.SetBlocksRaycasts(true);
    // A scale of zero has no inverse that could carry the point into the panel's space, so this
    // must come out as a miss.
    group.transform().SetLocalScale(Vec3(0));
    EXPECT_EQ(hit(), "Cells");
    group.transform().SetLocalScale(Vec3(1));
    Get<Raycaster>("Screen").SetEnabled(false);
    EXPECT_EQ(hit(), "Cells");
}

TEST_F(PointerEventsTest, ADragTakesThePressOverButASmallSlideDoesNot)
{
    Press(OnKey);
    // A slide of 5 still counts as a tap, while the 30 used below starts a drag.
    MoveTo(OnKey + 5.0F);
    Release(OnKey + 5.0F);
    EXPECT_EQ(Take(), "Key.down1 Key.up Key.click ");

    RunSeconds(1);
    Press(OnKey);
    // The key has no drag handler, so the drag goes to the panel above it. The key gets its
    // release before the drag begins and no click after it.
    MoveTo(OnKey + 30.0F);
    // A second pointer now drags from the same panel. One begin and one end are expected, so the
    // panel follows the first pointer alone.
    Press(OnPanel, 1);
    MoveTo(OnBoard, 1);
    Release(OnKey + 30.0F);
    EXPECT_EQ(Take(), "Key.down1 Key.up Panel.begin Panel.drag Panel.end ");
}

TEST_F(PointerEventsTest, LosingFocusOrBlockingInputEndsAPressWithoutAClick)
{
    Press(OnKey);
    Press(OnPanel, 1);
    MoveTo(OnPanel + 30.0F, 1);
    // Drops the entries of the setup: one pointer is holding the key while the other drags the
    // panel.
    Take();
    GetInput().FeedFocusLost();
    RunFrames();
    // The press has already ended with the lost focus, so this release must add nothing.
    Release(OnKey);
    EXPECT_EQ(Take(), "Key.cancel Panel.end ");

    Press(OnKey);
    GetEventSystem().SetEnabled(false);
    Release(OnKey);
    TapAt(OnBoard);
    EXPECT_EQ(Take(), "Key.down1 Key.cancel ");
}

TEST_F(PointerEventsTest, EnteringAndLeavingReachEveryObjectAbove)
{
    ObjectAt("Screen/Panel").AddComponent<Hovers>();
    ObjectAt("Screen/Panel/Key").AddComponent<Hovers>();
    // Moving from the key to the panel exits the key alone, since the pointer is still within the
    // panel. Moving on to the board exits the panel too.
    for (const Vec2& point : {OnKey, OnPanel, OnBoard}) {
        GetInput().FeedMouseMove(point);
        RunFrames();
    }
    // A tap brings both an enter and an exit, as its pointer does not linger.
    TapAt(OnPanel);
    EXPECT_EQ(Take(), "Key.enter Panel.enter Key.exit Panel.exit Panel.enter Panel.exit ");
}

TEST_F(PointerEventsTest, ListsWhatTakesTapsAtPointsThatReachIt)
{
    std::vector<std::string> names;
    // A target's point is checked with a real raycast, which may hit a descendant, as Face stands
    // in for Key.
    for (const TapTarget& target : GetEventSystem().TapTargets()) {
        names.push_back(target.object->name);
        EXPECT_TRUE(GetEventSystem().Raycast(target.point)->IsWithin(*target.object));
    }
    EXPECT_THAT(names, ElementsAre("Key", "Panel", "Board"));
}

TEST_F(PointerEventsTest, ShapesHoldTheirInsideAndBoundary)
{
    LoadScene(R"(
objects:
  - { name: Box, position: [10, 0], scale: 2, components: { BoxCollider2D: { size: [2, 1] } } }
  - { name: Disc, components: { CircleCollider2D: { offset: [1, 0], radius: 1 } } }
  - { name: Notch, components: { PolygonCollider2D: { points: [[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]] } } }
)",
              "Shapes");
    // Box is 2 by 1 at scale 2, so it spans x 8 to 12 and y -1 to 1: the corner (12, 1) is inside
    // and y 1.1 is not. For Disc, (1.8, 0.8) lies about 1.13 from the centre (1, 0), beyond the
    // radius 1. For Notch, (2, 2) is within the bounds but above the dent at (2, 1).
    const struct {
        const char* shape;
        Vec2 point;
        bool inside;
    } cases[] = {
        {"Box", {12, 1}, true},     {"Box", {10, 1.1F}, false}, {"Disc", {2, 0}, true},  {"Disc", {1.8F, 0.8F}, false},
        {"Notch", {0.5F, 1}, true}, {"Notch", {2, 2}, false},   {"Notch", {4, 2}, true}, {"Notch", {-1, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get<Collider2D>(c.shape).OverlapPoint(c.point), c.inside) << c.shape << " " << c.point.x;
    }
}

TEST_F(PointerEventsTest, RaysPickTheNearestBoxAndTriggersReportOverlaps)
{
    LoadScene(R"(
objects:
  - { name: Near, position: [0, 0, 2], components: { BoxCollider: { isTrigger: true }, Triggers: {} } }
  - { name: Far, position: [0, 0, 5], components: { BoxCollider: {} } }
)",
              "Boxes");
    const Vec3 ahead(0, 0, 1);
    EXPECT_EQ(Picking::Raycast({}, ahead, 10)->object().name, "Near");
    // Refusing the nearer box lets the ray go on to the one behind it.
    EXPECT_EQ(Picking::Raycast({}, ahead, 10, [](auto& each) { return each.name != "Near"; })->object().name, "Far");
    EXPECT_EQ(Picking::Raycast({}, ahead, 1), nullptr);
    EXPECT_EQ(Picking::Raycast({1, 0, 0}, ahead, 10), nullptr);

    // The boxes are now half a unit apart and overlap. The first frame reports the enter and the
    // second the stay.
    ObjectAt("Far").transform().SetPosition({0, 0, 2.5F});
    RunFrames(2);
    // Switching an object off must end its overlap just as moving it away would, and only once
    // over the two frames.
    ObjectAt("Far").SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Take(), "Near.enterFar Near.stay Near.exit ");
}

}  // namespace
