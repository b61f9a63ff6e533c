/*
 * Checks that showing or hiding a view carries over to the views linked to it, and that an
 * animated change can be waited for. A plain view switches its object on and off, while one with
 * an animator leaves the object active and lets the animation do the hiding.
 */
#include "shell/views/View.h"
#include "support/EngineTest.h"

namespace VEXO {
namespace {

class ViewTest : public EngineTest {};

TEST_F(ViewTest, LinkedViewsFollowOrOpposeFromTheStart)
{
    LoadScene(R"(
objects:
  - { name: Menu, components: { View: { visible: false, includeViews: [../Shade], excludeViews: [../Hud] } } }
  - { name: Shade, components: { View: {} } }
  - { name: Hud, components: { View: {} } }
)");
    // Shade follows Menu before anyone has called SetVisible(), so links are applied as the scene
    // starts.
    EXPECT_FALSE(ObjectAt("Menu").IsActiveSelf());
    EXPECT_FALSE(ObjectAt("Shade").IsActiveSelf());

    std::vector<std::string> heard;
    Get<View>("Menu").onVisible.Add(nullptr, [&] { heard.emplace_back("menu shown"); });
    Get<View>("Hud").onInvisible.Add(nullptr, [&] { heard.emplace_back("hud hidden"); });
    Get<View>("Menu").SetVisible(true);

    // Linked views change before Menu reports its own change, so its listeners find them already
    // in place.
    EXPECT_THAT(heard, testing::ElementsAre("hud hidden", "menu shown"));
    EXPECT_TRUE(ObjectAt("Shade").IsActiveSelf());
    EXPECT_FALSE(ObjectAt("Hud").IsActiveSelf());
}

TEST_F(ViewTest, AnAnimatedViewStaysActiveAndCanBeWaitedFor)
{
    LoadScene(R"(
objects:
  - name: Menu
    components:
      View: { animator: . }
      Animator:
        machine:
          type: AnimationMachine
          parameters: { visible: true }
          states:
            Shown: { transitions: [{ to: Hidden, when: not visible }] }
            Hidden: { length: 0.5 }
)");
    // Hidden lasts 0.5 seconds: at 0.4 the task must still run, and at 0.6 it must have ended.
    const Task hiding = StartRoutine(Get<View>("Menu").AnimateVisibleAsync(false));

    RunSeconds(0.4F);
    EXPECT_TRUE(hiding.IsRunning());
    RunSeconds(0.2F);
    EXPECT_FALSE(hiding.IsRunning());
    EXPECT_TRUE(ObjectAt("Menu").IsActiveSelf());
}

}  // namespace
}  // namespace VEXO
