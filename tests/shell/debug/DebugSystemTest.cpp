/*
 * Drives the debug system as a player or a debugger would, by switches, touches and keys fed into
 * the input, and watches the menu that results. The fixture writes three page prefabs, then loads
 * a scene whose debuggers refer to them. The tests run frames between feeding input and looking,
 * since the system reacts as frames pass. Menu and page lookups include inactive objects, so a
 * closed menu can still be inspected.
 */
#include "engine/input/Input.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Toggle.h"
#include "shell/debug/DebugModeMenu.h"
#include "shell/debug/DebugSystem.h"
#include "shell/debug/Debugger.h"
#include "shell/debug/LogConsole.h"
#include "support/ShellTest.h"

namespace VEXO {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DebugMode : public ShellTest {
protected:
    DebugMode()
    {
        // TestLow and TestEqual share priority 5 so that ties are covered: pages come by falling
        // priority, and equal ones keep the scene's order, giving TestHigh, TestLow, TestEqual.
        // The first entry spells out std::pair because the bare braces after it take their type
        // from it.
        for (const auto& [name, priority] : {std::pair("TestLow", 5), {"TestEqual", 5}, {"TestHigh", 10}}) {
            WriteContent(fmt::format("{}.yaml", name),
                         fmt::format("components: {{DebuggerMenu: {{displayPriority: {}}}}}", priority));
        }
        LoadScene(R"(
objects:
  - { name: Launcher, components: { Button: {}, DebugModeLauncher: { button: . } } }
  - name: Debuggers
    components:
      Debugger: { debugMenuPrefab: "@TestLow" }
      Debugger#2: { debugMenuPrefab: "@TestEqual" }
      Debugger#3: { debugMenuPrefab: "@TestHigh", advancedMode: true }
      Debugger#4: {}
)");
    }

    static DebugSystem& System() { return Resolve<DebugSystem>(); }
    static DebugModeMenu& Menu() { return *GetScenes().FindFirst<DebugModeMenu>(Search::IncludeInactive); }
    static bool IsOpen() { return Menu().object().IsActiveSelf(); }

    std::vector<std::string> Pages()
    {
        RunFrames();
        std::vector<std::string> names;
        for (const DebuggerMenu* page : GetScenes().FindAll<DebuggerMenu>(Search::IncludeInactive)) {
            if (page->object().name.starts_with("Test")) {
                names.push_back(page->object().name);
            }
        }
        return names;
    }

    void Tap(int fingers)
    {
        // All fingers go down before a frame runs and lift together afterwards, so Tap(3) is one
        // touch of three fingers and not three touches.
        for (const auto feed : {&Input::FeedTouchDown, &Input::FeedTouchUp}) {
            for (int finger = 0; finger < fingers; ++finger) {
                (GetInput().*feed)(finger, {});
            }
            RunFrames();
        }
    }
};

TEST_F(DebugMode, PagesAndLaunchersFollowTheSwitchesAndTheirScene)
{
    EXPECT_THAT(Pages(), IsEmpty());
    EXPECT_FALSE(ObjectAt("Launcher").IsActiveSelf());

    System().SetEnabled(true);
    System().SetActive(Get<Debugger>("Debuggers"), true);
    EXPECT_THAT(Pages(), ElementsAre("TestHigh", "TestLow", "TestEqual"));
    Get<Button>("Launcher").onClick.Raise();
    EXPECT_TRUE(IsOpen());

    // Only the debugger of TestHigh has advancedMode set, so this switch takes away that page
    // alone.
    Menu().object().Find("Panel/Advanced")->GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_THAT(Pages(), ElementsAre("TestLow", "TestEqual"));
    GetScenes().Unload(*GetScenes().Find("Test"));
    EXPECT_THAT(Pages(), IsEmpty());
}

TEST_F(DebugMode, PagesWaitForTheOneMenu)
{
    DestroyNow(&Menu().object());
    System().SetEnabled(true);
    EXPECT_THAT(Pages(), IsEmpty());

    const auto menu = GetResources().Load<DebugModeMenu>("debug/DebugMenu");
    Instantiate(menu);
    Instantiate(menu);

    // The second copy of the menu is refused with this error, and each page is still listed once.
    EXPECT_TRUE(TakeError("A debug system menu has already been registered"));
    EXPECT_THAT(Pages(), ElementsAre("TestHigh", "TestLow", "TestEqual"));
}

TEST_F(DebugMode, OpensOnlyForAnUnbrokenSequenceOfTaps)
{
    System().SetEnabled(true);
    constexpr int Pause = 0;
    const std::pair<std::vector<int>, bool> cases[] = {
        {{3, 3, 3}, true},
        {{2, 2, 2, 4, 4, 4}, false},
        {{3, 3, Pause, 3, 3, 3}, false},
        {{3}, true},
    };
    // The rows share one running sequence, so their order matters. After the pause three taps are
    // not enough to open the menu, and the single tap of the last row completes them.
    for (const auto& [taps, opens] : cases) {
        for (const int fingers : taps) {
            fingers == Pause ? RunSeconds(1) : Tap(fingers);
        }
        EXPECT_EQ(IsOpen(), opens) << testing::PrintToString(taps);
        if (opens) {
            System().CloseDebugMode();
            // The next row would find the old menu still open if it began before closing had
            // finished.
            ASSERT_TRUE(RunUntil([] { return !IsOpen(); }));
        }
    }
}

TEST_F(DebugMode, TheWholeChordOpensItAlsoASecondTime)
{
    const auto hold = [this](Key key, bool down) {
        GetInput().FeedKey(key, down);
        RunFrames(2);
    };
    for (const Key key : {Key::D, Key::LeftControl, Key::LeftShift}) {
        hold(key, true);
    }
    EXPECT_FALSE(IsOpen()) << "the game ships with the debug system off";
    hold(Key::LeftShift, false);
    System().SetEnabled(true);

    // D and LeftControl stay down from the loop above, so LeftShift alone completes the chord in
    // both rounds.
    for (int time = 0; time < 2; ++time) {
        RunSeconds(1);
        EXPECT_FALSE(IsOpen());
        hold(Key::LeftShift, true);
        hold(Key::LeftShift, false);
        EXPECT_TRUE(IsOpen() && Menu().Visible());
        Menu().OnCloseClicked();
    }
}

TEST_F(DebugMode, TheConsoleAnswersItsKeyOnlyWhileActive)
{
    for (const bool active : {false, true}) {
        System().ActiveConsoleShakeForDisplay(active);
        GetInput().FeedKey(Key::F12, true);
        GetInput().FeedKey(Key::F12, false);
        RunFrames(2);
        EXPECT_EQ(GetScenes().FindFirst<LogConsole>()->IsShown(), active);
    }
}

}  // namespace
}  // namespace VEXO
