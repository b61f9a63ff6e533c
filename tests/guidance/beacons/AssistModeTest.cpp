/*
 * Checks how beacons guide an agent through a row of steps, and how the compass, the toggles and
 * the beacon renderers follow. Load builds a scene whose Way object holds the steps in order, and
 * Step and Compass write the text for its parts. A test then teleports the agent or the camera
 * with Move and reads the outcome through Lit, the beacon system or the compass arrow. Waiting is
 * part of the helpers, since triggers and fades need frames to take effect.
 */
#include <fmt/format.h>

#include "engine/renderers/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "guidance/beacons/Beacon.h"
#include "guidance/beacons/BeaconGroup.h"
#include "guidance/beacons/BeaconSystem.h"
#include "guidance/beacons/BoardBeaconRenderer.h"
#include "shell/profiles/ProfileManager.h"
#include "support/Near.h"
#include "support/ShellTest.h"

namespace VEXO::AssistMode {
namespace {

/// The view is 10 high around the origin, where the agent stands. The assist mode is on.
class AssistModeTest : public ShellTest {
protected:
    // Has to be set before Load creates the beacon system.
    AssistModeTest() { Resolve<BeaconSystemSettings>().silentOnAwake = false; }

    // The steps become children of Way, whose order is the order of the turns. Either text may be
    // empty or end in a comma, since YAML's flow lists allow a comma at the end.
    void Load(const std::string& steps, const std::string& more = {})
    {
        LoadScene(R"(objects: [
            {name: Camera, components: {Camera: {}}},
            {name: System, components: {BeaconSystemInstaller: {}, BeaconSystem: {}, AssistModeController: {}}},
            {name: Agent, components: {BeaconAgent: {}}},
            {name: Way, children: [)" +
                  steps + "]}, " + more + "]");
        RunSeconds(1.0F);
    }

    static std::string Step(const char* name, Vec2 position, bool done = false)
    {
        // Doubled braces come out as single ones, and the flag is written as true or false.
        return fmt::format(
            "{{name: {}, template: guidance/steps/Area, position: [{}, {}], components: "
            "{{BeaconGroup: {{accomplished: {}}}}}}}, ",
            name, position.x, position.y, done);
    }

    static std::string Compass(const std::string& fields)
    {
        return "{name: Compass, components: {BeaconCompass: {renderer: Arrow, " + fields +
               "}}, children: [{name: Arrow, components: {SpriteRenderer: {}, BeaconCompassRenderer: {renderers: "
               "[.]}}}]}";
    }

    /// The names of the steps that show a beacon.
    std::string Lit()
    {
        std::string names;
        for (const SceneObject* step : ObjectAt("Way").Children()) {
            // The group is used without a check, so each child of Way must have a BeaconGroup when
            // this is called. Names are joined in child order: A and C lit give "AC".
            names += step->GetComponent<BeaconGroup>()->EnabledBeacons().empty() ? "" : step->name;
        }
        return names;
    }

    void Move(const char* object, Vec2 position)
    {
        ObjectAt(object).transform().SetPosition(Vec3(position, 0.0F));
        // Long enough for a goal to notice the agent and for the beacons and the compass to finish
        // their fades.
        RunSeconds(2.0F);
    }

    BeaconSystem& System() { return Get<BeaconSystem>("System"); }
    bool CompassShown() { return Get<SpriteRenderer>("Compass/Arrow").IsEnabled(); }
    Transform& Arrow() { return ObjectAt("Compass/Arrow").transform(); }
};

TEST_F(AssistModeTest, TheTurnPassesAlongTheWayAndGoalsCountOnlyInTurn)
{
    Load(Step("A", {5, 0}) + Step("B", {10, 0}) + Step("C", {15, 0}));
    const struct {
        const char* why;
        float x;
        const char* lit;
    } walk[] = {
        {"B is entered out of turn", 10, "A"},
        {"A is done", 5, "B"},
        {"leaving A undoes nothing", 0, "B"},
        {"B is done", 10, "C"},
        {"all is done", 15, ""},
    };
    for (const auto& leg : walk) {
        Move("Agent", {leg.x, 0});
        EXPECT_EQ(Lit(), leg.lit) << leg.why;
    }
}

TEST_F(AssistModeTest, AStepIsLitWhenTheOneBeforeItIsDone)
{
    Load(Step("A", {5, 0}) + Step("B", {10, 0}, true) + Step("C", {15, 0}) + Step("D", {20, 0}));
    // A is first in the row, and C comes after B, which starts out done. D waits, because C is
    // still open.
    EXPECT_EQ(Lit(), "AC");
}

TEST_F(AssistModeTest, AGroupWaitsForAllItsGoalsAndSurvivesALostBeacon)
{
    // The "#2" adds a second goal beside the one from the template, with its collider at Far. The
    // step then needs visits to both 5 and -5.
    Load(R"({name: A, template: guidance/steps/Area, position: [5, 0],
             components: {BeaconGroupCollider2DGoal#2: {collider: /Far}}},)" +
             Step("B", {20, 0}),
         "{name: Far, position: [-5, 0], components: {BoxCollider2D: {}}}");
    Move("Agent", {5, 0});
    EXPECT_EQ(Lit(), "A");

    // A group must still finish after one of its beacons is destroyed. The first goal also stays
    // met although the agent has left it.
    Destroy(&ObjectAt("Way/A/Star"));
    Move("Agent", {-5, 0});
    EXPECT_EQ(Lit(), "B");
    EXPECT_EQ(System().BeaconCount(), 1);
}

TEST_F(AssistModeTest, ADoneStepKeepsOnlyTheBeaconsThatMayStay)
{
    WriteContent("test/Stays.yaml", "{type: BeaconType, mandatoryHideOnAccomplishment: false}");
    WriteContent("test/Listed.yaml", "{type: BeaconType, mandatoryHideOnAccomplishment: false}");
    // The step has no position, so it lies at the origin where the agent stands and is done during
    // Load.
    Load(R"({name: A, template: guidance/steps/Area,
             components: {BeaconGroup: {hiddenBeaconsOnAccomplished: [test/Listed]}},
             children: [{name: Stays, components: {Beacon: {type: test/Stays}}},
                        {name: Listed, components: {Beacon: {type: test/Listed}}},
                        {name: Untyped, components: {Beacon: {}}}]})");
    // Stays remains because its type allows it, and Untyped because it has no type that would hide
    // it. Listed has an equally lenient type but is named by the group, which decides.
    ASSERT_EQ(System().BeaconCount(), 2);
    EXPECT_EQ(System().Beacons().front()->object().name, "Stays");
    EXPECT_TRUE(ObjectAt("Way/A/Untyped").IsActiveSelf());
    EXPECT_FALSE(ObjectAt("Way/A/Listed").IsActiveSelf());

    System().SetSilent(true);
    RunFrames(2);
    EXPECT_EQ(System().BeaconCount(), 0);
}

TEST_F(AssistModeTest, EverySwitchFollowsTheModeAndNoProfileIsMadeForIt)
{
    Load(Step("A", {5, 0}), R"({name: Screen, template: ui/kit/Screen, children: [
        {name: Button, template: guidance/AssistButton}, {name: Page, template: guidance/DebugPage}]})");
    EXPECT_TRUE(Get<Toggle>("Screen/Button").IsOn());

    // Switching one toggle off must reach the other through the mode they share, and must not
    // create a profile on the way.
    Get<Toggle>("Screen/Page").SetIsOn(false);
    RunSeconds(1.0F);
    EXPECT_EQ(Lit(), "");
    EXPECT_FALSE(Get<Toggle>("Screen/Button").IsOn());
    EXPECT_EQ(Resolve<ProfileManager>().ProfileCount(), 0U);
}

TEST_F(AssistModeTest, AGoalWithoutItsInteractorSaysWhere)
{
    // A has its interactor and serves as the contrast; the error must name B. Neither child has a
    // BeaconGroup, so Lit cannot be used here.
    Load(
        "{name: A, components: {BoardPieceInteractor: {}, BoardBeaconGroupCellGoal: {}}},"
        "{name: B, components: {BoardBeaconGroupCellGoal: {}}}");
    EXPECT_TRUE(TakeError("no interactor found in Test/Way/B"));
}

TEST_F(AssistModeTest, ABeaconBumpsInAndComesToRestAtItsOwnScale)
{
    Load("", "{name: Arrow, template: guidance/arrows/East, scale: 2, active: false}");
    auto& renderer = Get<Castellune::BoardBeaconRenderer>("Arrow");
    // The arrow for the east is the upright one turned so that its up points along x.
    EXPECT_THAT(renderer.Root()->Rotation() * Vec3(0, 1, 0), NearVector(Vec3(1, 0, 0)));
    renderer.SetAlpha(0.0F);

    renderer.object().SetActive(true);
    RunSeconds(0.2F);
    // A fifth of a second after it is switched on, the beacon must be partway through its fade.
    EXPECT_GT(renderer.Alpha(), 0.2F);
    EXPECT_LT(renderer.Alpha(), 0.9F);
    // The bump is measured against the object's own scale of 2: it has to pass 3.2, which is 1.6
    // times that, and then settle at 2 and not at 1.
    EXPECT_TRUE(RunUntil([&] { return renderer.transform().LocalScale().x > 3.2F; }));
    RunSeconds(1.0F);
    EXPECT_FLOAT_EQ(renderer.Alpha(), 1.0F);
    EXPECT_NEAR(renderer.transform().LocalScale().x, 2.0F, 0.01F);

    renderer.SetVisible(false);
    RunSeconds(0.5F);
    EXPECT_FLOAT_EQ(renderer.Arrow()->color.a, 0.0F);
}

TEST_F(AssistModeTest, TheCompassShowsOnlyWhileTheBeaconIsOutOfSight)
{
    Load(Step("A", {0, 4}), Compass("beaconVisibilityRadius: 5"));
    // The view reaches from -5 to 5, and the beacon is 4 away, inside the radius of 5.
    EXPECT_FALSE(CompassShown()) << "near, and in view from the first";

    // The distance grows to 6, past the radius. The beacon lies straight above, and an angle of 90
    // means the arrow points along x when unturned.
    Move("Agent", {0, -2});
    EXPECT_TRUE(CompassShown()) << "in view but far";
    EXPECT_NEAR(Arrow().LocalAngles().z, 90.0F, 0.5F);

    // The agent goes back first, so that the view alone is the reason. With the camera at -3 the
    // view ends at y = 2, below the beacon at 4.
    Move("Agent", {0, 0});
    Move("Camera", {0, -3});
    EXPECT_TRUE(CompassShown()) << "near but out of view";

    System().SetSilent(true);
    RunSeconds(1.0F);
    EXPECT_FALSE(CompassShown());
}

TEST_F(AssistModeTest, TheCompassStaysInsideTheViewAndStillWhenTheAgentIsOutside)
{
    Load(Step("A", {0, 30}), Compass("positionMode: CameraCenterRadius"));
    Move("Camera", {0, 0});
    EXPECT_NEAR(Arrow().Position().y, 2.9F, 0.01F);
    // The view now ends at y = 2, so the arrow is held 0.1 inside that edge. With the camera at
    // -20 the view ends at -15 and the agent is outside it; the arrow must stay where it was
    // instead of chasing the view.
    Move("Camera", {0, -3});
    EXPECT_NEAR(Arrow().Position().y, 1.9F, 0.01F);
    Move("Camera", {0, -20});
    EXPECT_NEAR(Arrow().Position().y, 1.9F, 0.01F);
}

TEST_F(AssistModeTest, ACanvasCompassFadesThroughItsFader)
{
    Load(Step("A", {0, 30}), R"({name: Compass,
        components: {BeaconCompass: {renderer: .}, BeaconCompassCanvasRenderer: {fader: Face}},
        children: [{name: Face, components: {CanvasGroup: {}, UIFader: {}}}]})");
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Compass/Face").Alpha(), 1.0F);
    // Reaching the step leaves nothing to point at, and the finished fade switches the face off as
    // an object.
    Move("Agent", {0, 30});
    EXPECT_FALSE(ObjectAt("Compass/Face").IsActiveSelf());
}

}  // namespace
}  // namespace VEXO::AssistMode
