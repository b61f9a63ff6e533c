/*
 * Checks small interface and scene widgets one by one: faders, skinners, maskers, a dynamic grid,
 * pointer scalers, anchors and the colour fade around a load. Each test describes its objects as
 * text, loads them beside a camera, and compares the resulting scales, positions or colours with
 * values worked out by hand. Time is advanced explicitly, so animated widgets are read both in the
 * middle and after the end.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "legacy/scenes/SceneLoaderState.h"
#include "support/PointerTest.h"
#include "ui/widgets/GOLoadColorFade.h"
#include "ui/widgets/PointerScalers.h"
#include "ui/widgets/ScreenAnchors.h"
#include "ui/widgets/SpriteMasker.h"
#include "ui/widgets/UIColorSkinner.h"
#include "ui/widgets/UIFader.h"

using namespace VEXO;

namespace {

// Takes vectors of two or three components and drops z. The values match when the distance in the
// plane is below 0.01.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01F;
}

class WidgetsTest : public PointerTest {
protected:
    // Written before any scene is loaded. Wide has a ratio of 2 to 1, on which several expected
    // sizes below rest.
    WidgetsTest() { WriteContent("Wide.svg", R"(<svg width="200" height="100" viewBox="0 0 200 100"></svg>)"); }

    /// The lines describe objects beside a camera that sees 10 units from top to bottom.
    void Load(std::string_view objects)
    {
        // The text is appended to a list that already holds the camera, so it has to begin with a
        // line break and indent its entries by two spaces.
        LoadScene("objects:\n  - { name: Camera, components: { Camera: {} } }" + std::string(objects));
        RunFrames();
    }
    Vec3 ScaleOf(std::string_view path) { return ObjectAt(path).transform().LocalScale(); }
    Vec3 PositionOf(std::string_view path) { return ObjectAt(path).transform().LocalPosition(); }
};

TEST_F(WidgetsTest, AFaderIsActiveExactlyWhileItShows)
{
    Load(R"(
  - name: Parent
    children:
      - { name: Tip, components: { CanvasGroup: {}, UIFader: { unactiveAtStart: true } } }
      - { name: Asleep, active: false, components: { CanvasGroup: {}, UIFader: { unactiveAtStart: true } } }
)");
    // One object starts active and the other inactive; both must be inactive after loading and
    // then behave alike.
    for (const char* path : {"Parent/Tip", "Parent/Asleep"}) {
        auto& fader = Get<UIFader>(path);
        EXPECT_FALSE(fader.object().IsActiveSelf());
        fader.Fade(1);
        // Activation comes at once, before the fade has got far, whereas on the way out the object
        // stays active until alpha has reached 0.
        EXPECT_TRUE(fader.object().IsActiveSelf());
        EXPECT_LT(fader.Alpha(), 0.5F) << path;
        RunSeconds(0.3F);
        EXPECT_EQ(fader.Alpha(), 1);
        fader.Fade(0);
        EXPECT_TRUE(fader.object().IsActiveSelf());
        RunSeconds(0.3F);
        EXPECT_FALSE(fader.object().IsActiveSelf());
    }

    auto& fader = Get<UIFader>("Parent/Tip");
    std::vector<float> changes;
    fader.alphaChange.Add(nullptr, [&](float alpha) { changes.push_back(alpha); });
    // Alpha is already 0, so this neither activates the object nor reports a change. Of the two
    // equal calls after it only the first is reported.
    fader.Fade(0);
    EXPECT_FALSE(fader.object().IsActiveSelf());
    fader.SetAlpha(0.5F);
    fader.SetAlpha(0.5F);
    EXPECT_TRUE(fader.object().IsActiveSelf());

    fader.Fade(1);
    const float reached = fader.Alpha();
    // Fading to the alpha just read replaces the fade to 1, so alpha stays where it is instead of
    // climbing on.
    fader.Fade(reached);
    RunSeconds(0.3F);
    EXPECT_EQ(fader.Alpha(), reached);

    // Under an inactive parent the fade jumps to its end at once: no frame runs, yet 1 is
    // reported. The list therefore holds exactly 0.5 and 1.
    ObjectAt("Parent").SetActive(false);
    fader.Fade(1);
    EXPECT_THAT(changes, testing::ElementsAre(0.5F, 1.0F));
}

TEST_F(WidgetsTest, AFaderWithoutAGroupSaysSo)
{
    Load("\n  - { name: Tip, components: { UIFader: {} } }");
    EXPECT_TRUE(TakeError("no canvasGroup found in Test/Tip"));
}

TEST_F(WidgetsTest, SkinnerUnderlinerAndSpriteScalerDressTheirTargets)
{
    Load(R"(
  - name: Link
    components:
      RectTransform: { size: [400, 100] }
      Text: { text: Castellune, alignment: LowerCenter }
      UIUnderliner: { textToUnderline: ., underline: Line, lengthScale: 1.2 }
      UIColorSkinner: { skinnedImages: [Line], skinnedTexts: [.], color: "#FF0000" }
    children:
      - { name: Line, components: { Image: {} } }
      - { name: Back, position: [9, 9], components: { SpriteRenderer: { sprite: Wide }, UISpriteScaler: {} } }
)");
    auto& text = Get<Text>("Link");
    auto& line = Get<UIImage>("Link/Line");
    EXPECT_EQ(text.GetColor(), (Color{1, 0, 0}));
    EXPECT_EQ(line.GetColor(), (Color{1, 0, 0}));
    // The line is 1.2 times as long as the text and centred, hence 0.6 to either side. The
    // rectangle reaches down to -50, so the line lies 1 above its lower edge and is 1 thick.
    EXPECT_THAT(line.rectTransform().WorldRect().Min(), IsAt(-0.6F * text.PreferredWidth(), -49));
    EXPECT_THAT(line.rectTransform().WorldRect().Max(), IsAt(0.6F * text.PreferredWidth(), -48));
    // The sprite takes the full 400 by 100 of its parent, so its own ratio of 2 to 1 is not kept,
    // and its position of [9, 9] gives way to the centre.
    EXPECT_THAT(Get<Renderer>("Link/Back").WorldBounds().Min(), IsAt(-200, -50));
    EXPECT_THAT(Get<Renderer>("Link/Back").WorldBounds().Max(), IsAt(200, 50));
}

TEST_F(WidgetsTest, AMaskerChoosesWhichSideOfAMaskAFigureShowsOn)
{
    Load(R"(
  - name: Screen
    template: ui/kit/Screen
    children:
      - name: Window
        components: { RectTransform: { size: 100 }, RectMask: {}, SpriteMasker: {} }
        children: [{ name: Figure, scale: 300, components: { SpriteRenderer: { sprite: Wide } } }]
)");
    auto& masker = Get<Castellune::SpriteMasker>("Screen/Window");
    masker.Refresh();
    // A point counts as shown when some run is drawn without a clip or with a clip that contains
    // it. The outline of the figure itself plays no part.
    const auto showsAt = [](Vec2 point) {
        DrawList list;
        GetService<Stage>().Draw(list);
        return std::ranges::any_of(list.Runs(), [&](auto& run) { return !run.clip || run.clip->Contains(point); });
    };
    for (const auto mode : {MaskInteraction::None, MaskInteraction::VisibleInside, MaskInteraction::VisibleOutside}) {
        masker.SetSpriteMaskInteraction(mode);
        // The first point lies inside the window and the second to the right of it. Without
        // interaction the figure shows at both, otherwise at just one of them.
        EXPECT_EQ(showsAt({640, 360}), mode != MaskInteraction::VisibleOutside);
        EXPECT_EQ(showsAt({740, 360}), mode != MaskInteraction::VisibleInside);
    }
}

TEST_F(WidgetsTest, ADynamicGridSizesItsCellsByItsWidth)
{
    Load(R"(
  - name: Grid
    components:
      RectTransform: { size: 300, pivot: [0, 1] }
      SizeFitter: { height: true }
      GridLayoutDynamic: { constraint: FixedColumnCount, constraintCount: 3, spacing: 10, padding: 20,
                           alignment: UpperLeft, m_DynamicCellSize: true, m_DynamicCellAspectRatioFactor: 2 }
    children:
      - { name: A, components: { RectTransform: {} } }
      - { name: B, components: { RectTransform: {} } }
      - { name: C, components: { RectTransform: {} } }
      - { name: D, components: { RectTransform: {} } }
)");
    // Three columns and two gaps of 10 take 240, so they run from 20 to 260. The factor 2 makes a
    // cell 146.667 high: C ends at -166.667, D starts 10 lower, and two rows with gap and padding
    // make the grid 343.333 high.
    constexpr float Width = 73.333F;
    EXPECT_THAT(Get<RectTransform>("Grid/C").WorldRect().Min(), IsAt(40 + 2 * Width, -20 - 2 * Width));
    EXPECT_THAT(Get<RectTransform>("Grid/D").WorldRect().Max(), IsAt(20 + Width, -30 - 2 * Width));
    EXPECT_THAT(Get<RectTransform>("Grid").Size(), IsAt(300, 50 + 4 * Width));
}

TEST_F(WidgetsTest, ScalersAnswerEnterPressReleaseAndExit)
{
    Load(R"(
  - { name: Over, scale: 2, components: { PointerOverScaler: {} } }
  - { name: Press, scale: 2, components: { UIScaler: {} } }
)");
    using Scaler = Orchard::Demo::PointerScaler;
    // The steps build on each other, each starting from the scale the last one left. The final
    // release comes after the exit and must not enlarge anything again.
    const struct {
        void (Scaler::*event)(const PointerEvent&);
        float over;
        float press;
    } steps[] = {{&Scaler::OnPointerEnter, 3, 3},
                 {&Scaler::OnPointerDown, 2, 3},
                 {&Scaler::OnPointerUp, 3, 2},
                 {&Scaler::OnPointerExit, 2, 2},
                 {&Scaler::OnPointerUp, 2, 2}};
    for (const auto& step : steps) {
        (Get<Scaler>("Over").*step.event)({});
        (Get<Scaler>("Press").*step.event)({});
        RunSeconds(0.3F);
        EXPECT_THAT(Vec2(ScaleOf("Over").x, ScaleOf("Press").x), IsAt(step.over, step.press));
    }

    // The call with false leaves the scale at 2, and repeating the same value with true does not
    // change it either. The inactive object, given a new value, does arrive at 4.
    Get<Scaler>("Over").SetNativeScale(4, false);
    Get<Scaler>("Over").SetNativeScale(4, true);
    ObjectAt("Press").SetActive(false);
    Get<Scaler>("Press").SetNativeScale(4, true);
    RunSeconds(0.3F);
    EXPECT_THAT(Vec2(ScaleOf("Over").x, ScaleOf("Press").x), IsAt(2, 4));
}

TEST_F(WidgetsTest, OlderHelpersPlaceAndSizeTheirObjects)
{
    // The view is twice as wide as high. With 10 units from top to bottom the camera therefore
    // sees 20 across, the base of the sizes below.
    Screen::SetSize({1400, 700});
    Load(R"(
  - { name: Swing, position: [0, 7], components: { UIMover: { elapsed: 1.0139 } } }
  - { name: Big, scale: 2, children: [{ name: Fill, components: { FillScreen: {} } }] }
  - name: Flat
    scale: 0
    children:
      - { name: Fill, components: { FillScreen: {} } }
      - { name: Stays, position: [1, 2], components: { MeshRenderer: {}, RendererAnchor: { m_Auto: true } } }
  - { name: Ratio, components: { MeshRenderer: { material: { mainTexture: Wide } }, FillScreen: { m_KeepRatio: true, m_Factor: 2 } } }
  - { name: Sized, components: { MeshRenderer: { material: { mainTexture: Wide } }, ScaleTexture: { m_Scale: 3 } } }
  - { name: Pin, components: { GUIAnchor: { m_ViewportPosition: [0.625, 1], m_Round: [1, 0, 0], m_DecalPos: [0, -1] } } }
  - { name: Edge, scale: 4, components: { MeshRenderer: {}, RendererAnchor: { m_Auto: true, m_AnchorW: LEFT, m_AnchorH: UP } } }
  - name: Screen
    template: ui/kit/Screen
    children:
      - name: Back
        components: { Image: { preserveAspect: true }, AspectFitter: { mode: FitInParent }, StretchImageOnWideScreens: {} }
)");
    EXPECT_THAT(PositionOf("Swing"), IsAt(3, 7));
    // The parent doubles everything, so half of 20 by 10 covers the view. Under a parent of scale
    // 0 no such division is possible, and the full size is set instead.
    EXPECT_THAT(ScaleOf("Big/Fill"), IsAt(10, 5));
    EXPECT_THAT(ScaleOf("Flat/Fill"), IsAt(20, 10));
    EXPECT_THAT(PositionOf("Flat/Stays"), IsAt(1, 2));
    // The view of 20 by 10 is doubled by the factor; the texture has the same ratio, so keeping it
    // alters nothing. For Sized the scale 3 is the height, and the ratio makes the width 6.
    EXPECT_THAT(ScaleOf("Ratio"), IsAt(40, 20));
    EXPECT_THAT(ScaleOf("Sized"), IsAt(6, 3));
    // Across, 0.625 lies 0.125 of 20 right of the centre, which is 2.5 and is rounded to 2.
    // Upwards, the top edge at 5 is lowered by 1.
    EXPECT_THAT(PositionOf("Pin"), IsAt(2, 4));
    // The upper left corner is held at the origin, so the centre of an object 4 wide lies 2 to the
    // right and 2 down.
    EXPECT_THAT(PositionOf("Edge"), IsAt(2, -2));
    EXPECT_THAT(Get<RectTransform>("Screen/Back").Size(), IsAt(1440, 720));
    EXPECT_FALSE(Get<UIImage>("Screen/Back").preserveAspect);
}

TEST_F(WidgetsTest, TheColourFadeCoversALoadAndUncoversIt)
{
    Load(R"(
  - name: Fade
    components: { MeshRenderer: { enabled: false }, FillScreen: {}, GOLoadColorFade: { m_Render: ., m_FillScreen: . } }
)");
    auto& fade = Get<GOLoadColorFade>("Fade");
    // A reference into the live material, so each expectation reads the alpha of that moment.
    const float& alpha = Get<Renderer>("Fade").material.color.a;
    std::string calls;
    fade.m_ActFadeIn.Add(nullptr, [&] { calls += "in "; });
    fade.m_ActFadeOut.Add(nullptr, [&] { calls += "out"; });
    // The object belongs to the persistent scene, so it can cover the change from one scene to
    // another.
    EXPECT_EQ(fade.object().GetScene(), &GetScenes().Persistent());

    fade.StartFadeIn();
    RunSeconds(0.75F);
    EXPECT_NEAR(alpha, 0.5F, 0.1F);
    EXPECT_TRUE(GetService<SceneLoaderState>().m_IsLoading);
    // Takes the fade past its end, so that "in" has been called before the fade out starts. The
    // joined string then proves the order and that each call came once.
    RunSeconds(1);
    fade.StartFadeOut();
    RunSeconds(1.75F);
    EXPECT_EQ(calls, "in out");
    EXPECT_EQ(alpha, 0);
    EXPECT_FALSE(GetService<SceneLoaderState>().m_IsLoading);
}

}  // namespace
