/*
 * Checks layout, drawing and input of UI widgets by building small screens from scene text and
 * comparing pixels, colours and callbacks. Show loads a camera and a screen S with the given
 * children and runs frames, so that widgets are found under paths such as S/Corner. Pixels turns a
 * widget's world rectangle back into screen coordinates, while Type and the press and tap helpers
 * feed input and let it take effect. The expected numbers rest on a screen of 1280 by 720 with y
 * pointing up, unless a test sets another size.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "support/PointerTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class CanvasTest : public PointerTest {
protected:
    /// The lines describe the children of a screen named "S".
    void Show(std::string_view children)
    {
        // The text is joined straight after "children:", so it must begin with a line break and be
        // indented as a list below it.
        LoadScene(
            "objects:\n- { name: Camera, components: { Camera: {} } }\n"
            "- name: S\n  template: ui/kit/Screen\n  children:" +
            std::string(children));
        RunFrames();
    }

    /// Left, bottom, width and height in whole pixels.
    std::vector<int> Pixels(std::string_view path)
    {
        const Rect rect = ViewToScreen(Get<RectTransform>(path).WorldRect());
        return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
    }

    // Feeds the text first, then each key as a press and a release, and runs until the input queue
    // is empty. An empty text sends the keys alone.
    void Type(std::string text, std::initializer_list<Key> keys = {})
    {
        GetInput().FeedText(std::move(text));
        for (const Key key : keys) {
            GetInput().FeedKey(key, true);
            GetInput().FeedKey(key, false);
        }
        RunUntil([] { return !GetInput().HasPendingEvents(); });
    }
};

TEST_F(CanvasTest, WidgetsKeepToTheirAnchorsOnAnyScreenAndUnderAnyCamera)
{
    Show(R"(
  - { name: Corner, components: { RectTransform: { anchor: TopRight, margins: 20, size: 100 } } }
  - { name: Bar, components: { RectTransform: { anchor: StretchBottom, margins: [40, 0], position: [0, 10], size: [0, 80] } } }
)");
    // Counted from the lower left: 1280 - 20 - 100 = 1160 and 720 - 20 - 100 = 600. The bar loses
    // its margin of 40 at both ends, which leaves 1200.
    EXPECT_THAT(Pixels("S/Corner"), ElementsAre(1160, 600, 100, 100));
    EXPECT_THAT(Pixels("S/Bar"), ElementsAre(40, 10, 1200, 80));

    // Moving and zooming the camera must not show in the pixels. The expected scale is the smaller
    // ratio to 1280 by 720: 2560 / 1280 = 2 against 1920 / 720 = 2.67, so the corner lies at 2560
    // - 2 * 120 = 2320.
    Get<Camera>("Camera").SetOrthographicSize(8);
    ObjectAt("Camera").transform().SetPosition({31, -7, -10});
    Screen::SetSize({2560, 1920});
    RunFrames();
    EXPECT_THAT(Pixels("S/Corner"), ElementsAre(2320, 1680, 200, 200));
    EXPECT_THAT(Pixels("S/Bar"), ElementsAre(80, 20, 2400, 160));

    // The ratios are now 1.31 and 1, so sizes are as at first and the corner just follows the
    // right edge: 1680 - 120 = 1560.
    Screen::SetSize({1680, 720});
    RunFrames();
    EXPECT_THAT(Pixels("S/Corner"), ElementsAre(1560, 600, 100, 100));
}

TEST_F(CanvasTest, CopiesAndMovedWidgetsEndUpWhereTheirCallerMeant)
{
    WriteContent("Badge.yaml", "components: { RectTransform: { anchor: TopLeft, position: [10, -10], size: 50 } }");
    Show(R"(
  - { name: Box, components: { RectTransform: { anchor: BottomLeft, size: 200 } } }
  - { name: Badge, template: Badge }
)");
    Instantiate(&ObjectAt("S/Badge"), &ObjectAt("S/Box")).name = "Copy";
    // The copy keeps its offset but counts it from the top left of the box: 200 - 10 - 50 = 140.
    EXPECT_THAT(Pixels("S/Box/Copy"), ElementsAre(10, 140, 50, 50));

    // Keep::World holds the badge at its place on the screen, 720 - 10 - 50 = 660, although its
    // new parent is the box in the bottom corner.
    ObjectAt("S/Badge").SetParent(&ObjectAt("S/Box"), Keep::World);
    RunFrames();
    EXPECT_THAT(Pixels("S/Box/Badge"), ElementsAre(10, 660, 50, 50));

    // Keep::Local keeps the offset instead, so the copy leaves the box's corner for the screen's
    // and lands where the badge is.
    ObjectAt("S/Box/Copy").SetParent(&ObjectAt("S"), Keep::Local);
    RunFrames();
    EXPECT_THAT(Pixels("S/Copy"), ElementsAre(10, 660, 50, 50));
}

TEST_F(CanvasTest, ARowSharesItsRoomAndFollowsChangesToItsChildren)
{
    Show(R"(
  - name: Row
    components:
      RectTransform: { anchor: BottomLeft, size: [500, 100] }
      RowLayout: { spacing: 10, padding: 20, alignment: UpperLeft }
    children:
      - { name: A, components: { RectTransform: { size: [100, 40] } } }
      - { name: Gap, components: { RectTransform: { size: 10 }, LayoutElement: { flexible: 1 } } }
      - { name: B, components: { RectTransform: { size: [60, 40] } } }
)");
    // A starts after the padding of 20, and its top is 20 below the row's: 100 - 20 - 40 = 40. The
    // flexible gap takes the spare room and pushes B to the right padding: 500 - 20 - 60 = 420.
    EXPECT_THAT(Pixels("S/Row/A"), ElementsAre(20, 40, 100, 40));
    EXPECT_THAT(Pixels("S/Row/B"), ElementsAre(420, 40, 60, 40));

    // A hidden child gives up its room and its spacing, so B follows A at 20 + 100 + 10 = 130.
    // ForceLayout makes that true at once, with no frame in between.
    ObjectAt("S/Row/Gap").SetActive(false);
    Get<RectTransform>("S/Row").ForceLayout();
    EXPECT_EQ(Pixels("S/Row/B")[0], 130);

    RunFrames();
    // With B first, A starts at 20 + 60 + 10 = 90.
    ObjectAt("S/Row/B").SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(Pixels("S/Row/A")[0], 90);
}

TEST_F(CanvasTest, AFittedColumnGrowsWithItsWrappedText)
{
    Show(R"(
  - name: Note
    components:
      RectTransform: { size: 200 }
      ColumnLayout: { stretch: true, padding: 10 }
      SizeFitter: { height: true }
    children:
      - { name: Body, components: { Text: { text: Hei, fontSize: 30 }, SizeFitter: { height: true } } }
)");
    // The padding of 10 above and below is taken off, which leaves the height of the text alone.
    const int oneLine = Pixels("S/Note")[3] - 20;
    Get<Text>("S/Note/Body").SetText("Tervetuloa saarelle");
    RunFrames();
    // The longer text no longer fits the width and breaks into two lines. The note must grow with
    // it, and the font must not shrink to make it fit.
    EXPECT_NEAR(Pixels("S/Note")[3] - 20, 2 * oneLine, 2);
    EXPECT_EQ(Get<Text>("S/Note/Body").Layout().fontSize, 30);
}

TEST_F(CanvasTest, DrawsWidgetsAndMeshesInTreeOrderWithTheirGroupsAlphaAndMask)
{
    Show(R"(
  - name: Group
    components: { RectTransform: { size: 100 }, CanvasGroup: { alpha: 0.5 }, RectMask: {} }
    children:
      - { name: Top, components: { Canvas: { sortingOrder: 1 }, Image: { color: [0.4, 0, 0, 1] } } }
      - { name: Back, components: { Image: { color: [0.1, 0, 0, 1] } } }
      - { name: Figure, scale: 50, components: { MeshRenderer: { material: { color: [0.2, 0, 0, 1] } } } }
      - { name: Front, components: { Image: { color: [0.3, 0, 0, 1] } } }
      - { name: Hidden, active: false, components: { Image: {} } }
)");
    DrawList list;
    GetService<Stage>().Draw(list);
    std::vector<float> reds;
    // The group's alpha reaches images and the mesh alike, as well as Top, which has a canvas of
    // its own.
    for (const Vertex& vertex : list.Vertices()) {
        EXPECT_EQ(vertex.color.a, 0.5F);
        reds.push_back(vertex.color.r);
    }
    // Neighbouring vertices of one colour become one entry, so the list gives the drawing order.
    // Top is the first child but comes last because of its sorting order, and the mesh keeps its
    // place between the two images.
    reds.erase(std::unique(reds.begin(), reds.end()), reds.end());
    EXPECT_THAT(reds, ElementsAre(0.1F, 0.2F, 0.3F, 0.4F));
    // The mask cuts the first run to the group's width of 100. The last run belongs to Top, whose
    // own canvas takes it out of the mask though not out of the alpha.
    EXPECT_NEAR(list.Runs().front().clip.value().width, 100, 1);
    EXPECT_FALSE(list.Runs().back().clip);
}

TEST_F(CanvasTest, AButtonDipsAndClicksOnlyWhileUsable)
{
    Show(R"(
  - { name: Go, template: ui/kit/TextButton, components: { CanvasGroup: {} } }
)");
    auto& button = Get<Button>("S/Go");
    int clicks = 0;
    // A click counts 1 if the button is already selected when it arrives and 100 if not, so a
    // final count of 1 proves both the number of clicks and the selection.
    button.onClick.Add(nullptr, [&] { clicks += GetEventSystem().Selected() == &button.object() ? 1 : 100; });
    Press({640, 360});
    EXPECT_LT(button.DrawnScale(), 1);
    Release({640, 360});
    RunSeconds(1);
    EXPECT_EQ(button.DrawnScale(), 1);

    // The button's own switch and its group's are tried one at a time, so that each must block the
    // tap by itself.
    button.SetInteractable(false);
    Tap("S/Go");
    button.SetInteractable(true);
    Get<CanvasGroup>("S/Go").SetInteractable(false);
    Tap("S/Go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, OneToggleOfAGroupIsOn)
{
    Show(R"(
  - name: Tabs
    components: { RowLayout: {}, ToggleGroup: {} }
    children:
      - { name: A, template: ui/kit/Toggle, components: { Toggle: { group: .., isOn: true } } }
      - { name: B, template: ui/kit/Toggle, components: { Toggle: { group: .. } } }
)");
    std::string changes;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value, since the loop variable is gone by the time the listener
        // runs.
        Get<Toggle>("S/Tabs/" + name).onValueChanged.Add(nullptr, [&, name](bool on) {
            changes += name + (on ? "+" : "-");
        });
    }
    Tap("S/Tabs/B");
    // The second tap on the toggle that is on changes nothing, because the group keeps one on. The
    // record also fixes the order: A goes off before B comes on.
    Tap("S/Tabs/B");
    EXPECT_EQ(changes, "A-B+");
    EXPECT_FALSE(ObjectAt("S/Tabs/A/Box/Tick").IsActiveSelf());
    EXPECT_TRUE(ObjectAt("S/Tabs/B/Box/Tick").IsActiveSelf());
}

TEST_F(CanvasTest, AFieldEditsWholeCharactersWhileItIsSelected)
{
    Show(R"(
  - { name: Name, template: ui/kit/InputField, components: { InputField: { characterLimit: 5 } } }
)");
    auto& field = Get<InputField>("S/Name");
    std::vector<std::string> finished;
    field.onEndEdit.Add(nullptr, [&](std::string text) { finished.push_back(text); });
    // Nothing is selected yet, so this letter must be lost.
    Type("x");
    Tap("S/Name");
    // The line break is dropped, which leaves "Zoë€". Backspace takes the euro sign, two steps
    // left put the caret after Z, and Delete takes the o.
    Type("Zo\në€", {Key::Backspace, Key::Left, Key::Left, Key::Delete});
    EXPECT_EQ(field.GetText(), "Zë");
    // The letters go in at the caret after Z. Three of them bring the text to its limit of 5 and
    // the last is dropped; the limit counts characters, as the result is nine bytes long in UTF-8.
    Type("äöåü");
    EXPECT_EQ(Get<Text>("S/Name/Window/Label").GetText(), "Zäöåë");
    EXPECT_FALSE(Get<Text>("S/Name/Window/Placeholder").IsEnabled());

    // A tap elsewhere ends the edit and reports the text once. The Backspace after it must not
    // reach the field.
    TapAt({10, 10});
    Type("", {Key::Backspace});
    EXPECT_THAT(finished, ElementsAre("Zäöåë"));
    EXPECT_EQ(field.GetText(), "Zäöåë");
}

TEST_F(CanvasTest, ADropdownListsItsOptionsAndClosesOnAChoiceOrOutside)
{
    Show(R"(
  - { name: Kind, template: ui/kit/Dropdown, components: { Dropdown: { options: [Coins, Crowns, Cards] } } }
)");
    std::vector<int> chosen;
    Get<Dropdown>("S/Kind").onValueChanged.Add(nullptr, [&](int index) { chosen.push_back(index); });
    Tap("S/Kind");
    // A tap outside closes the list without a choice, so chosen later holds just the one index.
    TapAt({10, 10});
    EXPECT_FALSE(ObjectAt("S/Kind/List").IsActiveSelf());
    Tap("S/Kind");
    // The entry is found by its option's name. Cards is the third option, hence index 2.
    Tap("S/Kind/List/Panel/Options/Content/Cards");
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(Get<Text>("S/Kind/Label").GetText(), "Cards");
    EXPECT_FALSE(ObjectAt("S/Kind/List").IsActiveSelf());
}

TEST_F(CanvasTest, AScrollAreaFollowsADragAndComesToRestInsideItsEdges)
{
    Show(R"(
  - name: List
    template: ui/kit/ScrollArea
    components: { RectTransform: { size: 200 } }
    children:
      - name: Content
        children:
          - { name: Tall, components: { RectTransform: { size: 392 } } }
          - { name: Last, template: ui/kit/TextButton, components: { RectTransform: { size: 100 } } }
)");
    const auto scrolled = [&] { return Get<RectTransform>("S/List/Content").AnchoredPosition().y; };
    // Last begins below the visible 200 pixels, so the mask leaves no point where it could be
    // tapped.
    EXPECT_FALSE(GetEventSystem().FindTapPoint(ObjectAt("S/List/Content/Last")));
    Press({640, 280});
    // This first move is used up in starting the drag. Scrolling counts from here, so going from
    // 300 to 400 gives 100, and the sideways part is ignored.
    MoveTo({640, 300});
    MoveTo({700, 400});
    EXPECT_NEAR(scrolled(), 100, 0.1);
    Release({700, 400});
    // The speed at release carries the content on to its end. It is 500 high with the gap between
    // its children, and the area shows 200, so it rests at 300.
    RunSeconds(3);
    EXPECT_NEAR(scrolled(), 300, 0.1);
    EXPECT_THAT(Pixels("S/List/Content/Last"), ElementsAre(540, 260, 200, 100));

    GetInput().FeedMouseMove({640, 360});
    // The wheel asks for the way back up, and the content stops at its start instead of passing
    // it.
    GetInput().FeedWheel({0, 50});
    RunFrames();
    EXPECT_NEAR(scrolled(), 0, 0.1);
}

}  // namespace
