/*
 * Moves a hero through scenes full of virtual cameras and checks which one is shown and what the
 * main view covers. Triggers decide whether a camera is active, CameraSystem picks the current
 * one, and the view then follows or blends to it as frames run. Positions are therefore read after
 * MoveHero or RunSeconds has let time pass. The last test covers components that fit objects to
 * the main camera.
 */
#include <fmt/format.h>

#include "engine/rig/CameraBrain.h"
#include "engine/rig/Dolly.h"
#include "engine/ui/Canvas.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/VirtualCamera.h"
#include "support/EngineTest.h"

namespace VEXO::Castellune {
namespace {

class VirtualCameras : public EngineTest {
protected:
    /// Beside `objects`, the scene has a hero at the origin and the follow camera.
    void Load(const std::string& objects)
    {
        // The objects are joined into a YAML list, which allows a trailing comma, so an empty
        // string and text ending in a comma both work. The collider, 60 wide and centred on the
        // origin, keeps the follow view between -30 and 30.
        LoadScene(
            "objects: [{ name: Hero }, { name: Main, components: { Camera: {}, CameraBrain: {}, "
            "CameraSystemInstaller: {}, CameraSystem: { follow: /Hero } } }, "
            "{ name: Follow, template: cameras/Follow, components: { BoxCollider2D: { size: [60, 9] } } }, " +
            objects + "]");
        RunFrames();
    }
    void MoveHero(float x, float seconds = FrameTime)
    {
        ObjectAt("Hero").transform().SetPosition({x, 0.0F, 0.0F});
        RunSeconds(seconds);
    }
    // The camera sits on a child object, so the parent carries the name that the tests know.
    std::string Shown() { return Get<CameraSystem>("Main").Current()->object().Parent()->name; }
    static Rect View() { return Camera::MainView(); }
};

TEST_F(VirtualCameras, FollowTheHeroSoftlyAndStayWithinTheirLimits)
{
    Load("");
    MoveHero(6.0F);
    // After a single frame the view has set out but is less than halfway to the hero.
    EXPECT_THAT(View().Center().x, testing::AllOf(testing::Gt(0.0F), testing::Lt(3.0F)));
    RunSeconds(3.0F);
    // The view comes to rest half a unit behind a hero at 6.
    EXPECT_NEAR(View().Center().x, 5.5F, 0.01F);
    MoveHero(29.0F, 4.0F);
    EXPECT_NEAR(View().Max().x, 30.0F, 0.01F);
}

TEST_F(VirtualCameras, BlendToTheZoneEnteredLastAndBack)
{
    // Wide reaches from 5 to 15, and Narrow lies inside it around 12 with the size its template
    // gives it.
    Load(
        "{ name: Wide, template: cameras/Zone, position: [10, 0], components: { BoxCollider2D: { size: 10 } } }, "
        "{ name: Narrow, template: cameras/Zone, position: [12, 0] }");
    EXPECT_EQ(Shown(), "Follow");
    MoveHero(6.0F, 0.5F);
    EXPECT_THAT(View().Center().x, testing::AllOf(testing::Gt(1.0F), testing::Lt(9.0F)));
    RunSeconds(0.6F);
    EXPECT_FLOAT_EQ(View().Center().x, 10.0F);

    // At 12 the hero is in both zones and the one entered last wins; 14 is outside Narrow but
    // still in Wide, and 20 is outside both.
    for (const auto& [x, shown] : {std::pair{12.0F, "Narrow"}, {14.0F, "Wide"}, {20.0F, "Follow"}}) {
        MoveHero(x);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(VirtualCameras, CombineTheirTriggersByModeFromTheFirstFrame)
{
    const struct {
        const char* mode;
        // Indexed by how many of the two triggers fire. One means at least one, as it stays active
        // with both.
        std::array<bool, 3> activeWithFiring;
    } cases[] = {{"All", {false, false, true}}, {"One", {false, true, true}}, {"None", {true, false, false}}};
    std::string objects;
    for (const auto& c : cases) {
        objects += fmt::format(
            "{{ name: {0}, components: {{ RigCamera: {{}}, VirtualCamera: {{ triggerMode: {0} }}, "
            "VirtualCameraBoundsTrigger: {{ bounds: {{ center: [3, 0], size: 4 }} }}, "
            "VirtualCameraBoundsTrigger#2: {{ bounds: {{ center: [4, 0], size: 1 }} }} }} }}, ",
            c.mode);
    }
    Load(objects);
    for (const int firing : {0, 1, 2}) {
        // The bounds span 1 to 5 and 3.5 to 4.5, so the hero at 0, 2 and 4 fires none, one and
        // both of them.
        MoveHero(2.0F * static_cast<float>(firing));
        for (const auto& c : cases) {
            EXPECT_EQ(Get<VirtualCamera>(c.mode).IsActive(), c.activeWithFiring[firing]) << c.mode << firing;
        }
    }
    // Both triggers were firing at 4. Without anything to follow neither does, which turns the
    // None camera on.
    Get<CameraSystem>("Main").SetFollow(nullptr);
    RunFrames();
    EXPECT_TRUE(Get<VirtualCamera>("None").IsActive());
}

TEST_F(VirtualCameras, KeepTheirLastAnswerOnceTheirMultiplicityIsUsedUp)
{
    Load(
        "{ name: Once, template: cameras/Zone, position: [5, 0], "
        "children: [{ name: Camera, components: { VirtualCamera: { triggerMultiplicity: 1 } } }] }");
    // Entering the zone uses up the single change allowed, so leaving it no longer switches the
    // camera off.
    MoveHero(5.0F);
    MoveHero(0.0F);
    EXPECT_EQ(Shown(), "Once");
}

TEST_F(VirtualCameras, PlayADollyShotOnceWithItsZoom)
{
    Load(
        "{ name: Dolly, template: cameras/Dolly, position: [5, 0], "
        "children: [{ name: Camera, components: { VirtualCamera: { triggerMultiplicity: 9 } } }] }");
    EXPECT_FALSE(Get<DollyCart>("Dolly/Cart").IsEnabled());
    MoveHero(5.0F, 2.2F);
    EXPECT_EQ(Shown(), "Dolly");
    EXPECT_NEAR(View().Center().y, 4.0F, 0.3F);
    EXPECT_GT(View().height, 9.3F);
    // The hero has not left the zone and changes remain, yet the shot ends by itself and does not
    // start again.
    RunSeconds(4.0F);
    EXPECT_EQ(Shown(), "Follow");
    EXPECT_FALSE(Get<DollyCart>("Dolly/Cart").IsEnabled());
}

TEST_F(VirtualCameras, StayPutOnceFixed)
{
    Load("");
    auto& camera = Get<VirtualCamera>("Follow/Camera");
    camera.SetFrameMode(VirtualCameraFrameMode::Fix);
    MoveHero(6.0F, 1.0F);
    EXPECT_EQ(View().Center().x, 0.0F);
    camera.SetFrameMode(VirtualCameraFrameMode::Follow);
    RunFrames();
    // Back in Follow the view is exactly on the hero, not half a unit behind as after a soft
    // approach.
    EXPECT_FLOAT_EQ(View().Center().x, 6.0F);
}

TEST_F(VirtualCameras, NameWhatIsMissing)
{
    Load(
        "{ name: Blind, components: { VirtualCameraCollider2DTrigger: {} } }, "
        "{ name: Cartless, components: { RigCamera: { enabled: false }, VirtualCamera: { frameMode: CinematicDolly } } "
        "}");
    EXPECT_TRUE(TakeError("Missing collider 2d in Test/Blind"));
    // The missing cart is reported when the camera becomes active, not when the scene loads.
    Get<VirtualCamera>("Cartless").SetActive(true);
    EXPECT_TRUE(TakeError("no dolly cart found on follow target"));
}

TEST_F(VirtualCameras, ScaleWhatIsBoundToThemAndShrinkOnlyWhatCanFit)
{
    LoadScene(R"(
objects:
  - { name: Main, components: { Camera: { orthographicSize: 10 } } }
  - { name: Synced, components: { CamOrthoSync: { m_ForcedOri: 5 } } }
  - { name: Sheet, components: { Canvas: {}, BindToMainCamera: {} } }
  - { name: Tall, components: { CamOrthoSync: { m_AdapToScreen: true }, BoxCollider: { size: [1, 40, 1] } } }
  - { name: Away, position: [0, 50], components: { CamOrthoSync: { m_AdapToScreen: true }, BoxCollider: {} } }
)");
    RunFrames(4);
    // The camera's size of 10 over m_ForcedOri of 5 gives a scale of 2 for width and height; depth
    // keeps its 1.
    EXPECT_EQ(ObjectAt("Synced").transform().LocalScale(), Vec3(2.0F, 2.0F, 1.0F));
    EXPECT_EQ(Get<Canvas>("Sheet").worldCamera, Camera::Main());
    // A size of 10 shows 20 units of height, and 20 / 40 = 0.5. Away, at height 50, lies outside
    // the view and keeps its scale.
    EXPECT_NEAR(ObjectAt("Tall").transform().LocalScale().y, 0.5F, 0.001F);
    EXPECT_EQ(ObjectAt("Away").transform().LocalScale(), Vec3(1.0F));
}

}  // namespace
}  // namespace VEXO::Castellune
