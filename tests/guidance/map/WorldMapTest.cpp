/*
 * Checks the world map: its cameras, the dragging of its view, the freezing of the world beneath
 * it and its markers. Load builds a hero, a follow camera and two bordering regions, each with a
 * map camera, and Open and Close use the real buttons and wait for the blend and the fade. Tests
 * move the hero or the finger and then read the current camera, the view's centre or the state of
 * animators, particles and markers.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/renderers/MeshRenderer.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "guidance/map/MapBeaconViewer.h"
#include "guidance/map/MapCamera.h"
#include "guidance/map/MapView.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/VirtualCamera.h"
#include "support/Near.h"
#include "support/PointerTest.h"

namespace VEXO {
namespace {

/// Two regions meet at x = 50. The map's view is 16 high, and 45 pixels are a unit.
class WorldMapTest : public PointerTest {
protected:
    WorldMapTest() { StartServices(); }

    void Load(const std::string& more = {})
    {
        // West covers x from -50 to 50 and East from 50 to 150, both with y from -20 to 20. The
        // hero starts at the origin, in West.
        LoadScene(R"(objects: [
            {name: Camera, components: {Camera: {}, CameraBrain: {defaultBlend: {duration: 0.2}},
                                        CameraSystemInstaller: {}, CameraSystem: {}}},
            {name: Hud, template: ui/kit/Screen, children: [{name: MapButton, template: guidance/MapButton}]},
            {name: Guidance, template: guidance/Systems,
             children: [{name: Map, components: {MapView: {toggleButton: /Hud/MapButton}}}]},
            {name: Hero},
            {name: Follow, template: cameras/Follow},
            {name: West, template: guidance/MapCamera,
             components: {MapCamera: {cameraBounds: {center: 0, size: [100, 40]}}}},
            {name: East, template: guidance/MapCamera, position: [70, 3],
             components: {MapCamera: {cameraBounds: {center: [100, 0], size: [100, 40]}}}}, )" +
                  more + "]");
        Cameras().SetFollow(&ObjectAt("Hero").transform());
        RunSeconds(1.0F);
    }

    void Open()
    {
        Tap("Hud/MapButton");
        RunSeconds(1.0F);
    }

    void Close()
    {
        Tap("Guidance/Map/Controls/CloseMap");
        RunSeconds(1.0F);
    }

    /// Leaves the finger down, and gives where.
    Vec2 DragBy(Vec2 step, int frames)
    {
        // Starts near the top of the screen, so that a long drag downwards stays on it: 40 steps
        // of 15 pixels end at 50.
        Vec2 point{640.0F, 650.0F};
        Press(point);
        for (int frame = 0; frame < frames; ++frame) {
            MoveTo(point += step);
        }
        return point;
    }

    MapView& Map() { return Get<MapView>("Guidance/Map"); }
    Castellune::CameraSystem& Cameras() { return Get<Castellune::CameraSystem>("Camera"); }
    std::string Shown() { return Cameras().Current()->object().name; }
    static Vec2 Centre() { return Camera::MainView().Center(); }
};

TEST_F(WorldMapTest, AViewIsClampedIntoTheBounds)
{
    Load(R"({name: Small, template: guidance/MapCamera, components: {MapCamera: {cameraBounds: {center: 0, size: 4}}}},
            {name: Rail, template: guidance/MapCamera, position: [7, 0],
             components: {MapCamera: {dragX: false, cameraBounds: {center: 0, size: 100}}}})");
    // Half the height of 16, widened to a screen of 16 by 9, which is about 14.2.
    const float halfWidth = 8.0F * 16.0F / 9.0F;
    const struct {
        const char* camera;
        Vec3 target;
        Vec3 clamped;
    } cases[] = {
        {"West", {3, 4, 5}, {3, 4, 5}},
        {"West", {99, 99, 0}, {50 - halfWidth, 12, 0}},
        {"West", {-99, -99, 0}, {halfWidth - 50, -12, 0}},
        {"Small", {0, 0, 0}, {halfWidth - 2, -6, 0}},
        {"Rail", {20, 20, 0}, {7, 20, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Get<MapCamera>(c.camera).ClampInBounds(c.target), NearVector(c.clamped)) << c.camera;
    }
}

TEST_F(WorldMapTest, ADragHoldsItsPointAndSpringsBackFromTheMargin)
{
    Load();
    Open();
    // 15 steps of 15 pixels are 225 pixels, or 5 units at 45 pixels each. The world follows the
    // finger down, so the view's centre rises to 5.
    const Vec2 finger = DragBy({0, -15}, 15);
    RunSeconds(1.0F);
    // After a rest the finger moves one pixel and rests again; the view must neither drift nor
    // jump meanwhile.
    MoveTo(finger - Vec2(0, 1));
    RunSeconds(1.0F);
    EXPECT_NEAR(Centre().y, 5.0F, 0.5F);
    Release(finger);

    // 600 pixels would be 13.3 units more, but the centre stops at 12, where the view meets the
    // bounds. Once released it springs back to 10, which leaves a margin of 2.
    const Vec2 further = DragBy({0, -15}, 40);
    RunSeconds(1.0F);
    EXPECT_NEAR(Centre().y, 12.0F, 0.05F);
    Release(further);
    RunSeconds(2.0F);
    EXPECT_NEAR(Centre().y, 10.0F, 0.05F);
}

TEST_F(WorldMapTest, AFlickCarriesOn)
{
    Load();
    Open();
    // Released straight after the last move, without a rest, so the finger still has its speed and
    // the view must travel on.
    Release(DragBy({-30, 0}, 8));
    const float released = Centre().x;
    RunSeconds(2.0F);
    EXPECT_GT(Centre().x, released + 3.0F);
}

TEST_F(WorldMapTest, NoCameraHoldsTheViewAfterTheHeroChangedRegionUnderTheMap)
{
    Load();
    Open();
    EXPECT_EQ(Shown(), "West");
    // The hero changes region while the map is open, so the map has to change cameras as well.
    ObjectAt("Hero").transform().SetPosition({90, 0, 0});
    RunSeconds(1.0F);
    EXPECT_EQ(Shown(), "East");

    Close();
    // Neither region's camera may still be current, or the game's view would stay on the map.
    EXPECT_EQ(Shown(), "Camera");
    RunSeconds(2.0F);
    Open();
    // The map opens around the hero at 90, not at the place of East's camera at 70.
    EXPECT_NEAR(Centre().x, 90.0F, 1.0F);
}

TEST_F(WorldMapTest, TheWorldHoldsStillUntilTheMapHasFadedOut)
{
    Load(R"({name: Coin, components: {Animator: {}, MapDeanimator: {autoRetrieval: true}},
             children: [{name: On, components: {ParticleSystem: {}}},
                        {name: Off, components: {ParticleSystem: {playOnEnable: false}}}]},
            {name: FarTree, template: scenery/Tree, position: [12, 0]})");
    const auto& animator = Get<Animator>("Coin");
    Open();
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_TRUE(Get<ParticleSystem>("Coin/On").IsPaused());
    EXPECT_FALSE(Get<Animator>("FarTree").IsEnabled()) << "it came into view with the map";

    // The map is opened again three frames into its fade-out. The interrupted closing must not
    // wake the world under the open map.
    Map().OnClose();
    RunFrames(3);
    Map().OnToggle();
    RunSeconds(1.0F);
    EXPECT_FALSE(animator.IsEnabled());

    Close();
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_TRUE(Get<ParticleSystem>("Coin/On").IsPlaying());
    // Closing brings back what was running before and must not start a system that was idle.
    EXPECT_FALSE(Get<ParticleSystem>("Coin/Off").IsPlaying());
}

TEST_F(WorldMapTest, TheWaterScrollsOnUnderTheMapWhileTheSurfRests)
{
    Load("{name: Sea, template: scenery/Sea}, {name: Surf, template: scenery/Surf}");
    // Both are references, so later checks see the current values. The vertices are copied below
    // for comparison.
    const Vec2& scrolled = Get<Renderer>("Sea").material.textureOffset;
    const Mesh& surf = Get<MeshRenderer>("Surf").mesh;
    Open();
    const std::vector<Vec3> surfBefore = surf.vertices;
    RunSeconds(20.0F);
    // The offset depends on the time alone: 20 seconds at 0.05 move the water by one whole
    // texture.
    EXPECT_THAT(scrolled, NearVector(Time::Now() * Vec2(0.05F, 0.015F)));
    EXPECT_EQ(surf.vertices, surfBefore);

    // Had the water rested, it would leap a whole texture here.
    Close();
    EXPECT_THAT(scrolled, NearVector(Time::Now() * Vec2(0.05F, 0.015F)));
    EXPECT_NE(surf.vertices, surfBefore);
}

TEST_F(WorldMapTest, WhatLeavesOrIsReplacedIsNotLeftFrozen)
{
    Load(R"({name: Leaver, components: {Animator: {}, MapDeanimator: {animator: .}}},
            {name: Loser, components: {Animator: {}, MapDeanimator: {animator: .}}},
            {name: Piece, components: {MapDeanimatorPlayer: {autoRetrieval: true}},
             children: [{name: Old, components: {Animator: {}}}, {name: New, components: {Animator: {}}}]})");
    // Removed before the map opens, so the freezing has to find the animator that is there at that
    // moment.
    DestroyNow(&ObjectAt("Piece/Old"));
    Open();
    EXPECT_FALSE(Get<Animator>("Piece/New").IsEnabled());

    // An object that is hidden under the open map gets its animator back at once, without waiting
    // for the map to close.
    ObjectAt("Leaver").SetActive(false);
    EXPECT_TRUE(Get<Animator>("Leaver").IsEnabled());
    // The frozen animator is gone before the map closes, and closing must cope with that.
    DestroyNow(&Get<Animator>("Loser"));
    Close();
    EXPECT_TRUE(Get<Animator>("Piece/New").IsEnabled());
}

TEST_F(WorldMapTest, MarkersAreOrderedPlacedAndRemovedWithTheirBeacons)
{
    WriteContent("test/Legend.yaml",
                 "{type: MapBeaconType, prefab: '@guidance/markers/Pin', layoutMode: Float, priority: -1}");
    Load(R"({name: Legend, position: [4, 9], components: {MapBeacon: {beaconType: test/Legend}}},
            {name: Low, template: guidance/Place, position: [1, 1]},
            {name: High, template: guidance/Place, position: [2, 3]},
            {name: Crown, position: [3, 0], components: {MapBeacon: {beaconType: guidance/places/Crown}}})");
    // Reads the x of each marker in sibling order, so one list shows both which markers exist and
    // how they are sorted.
    const auto columns = [this] {
        std::vector<int> found;
        for (const SceneObject* marker : ObjectAt("Guidance/MapMarkers").Children()) {
            found.push_back(RoundToInt(marker->transform().Position().x));
        }
        return found;
    };
    Open();
    // Crown comes first and Legend, with its priority of -1, last. High precedes Low although the
    // scene lists it later. Legend's beacon is at x = 4, but its Float marker is not placed there
    // and stays at 0.
    EXPECT_EQ(columns(), (std::vector{3, 2, 1, 0}));

    ObjectAt("High").SetActive(false);
    RunFrames();
    EXPECT_EQ(columns(), (std::vector{3, 1, 0}));

    auto& viewer = Get<MapBeaconViewer>("Guidance/MapMarkers");
    // A beacon can be registered once, and Low already is. High lost its registration when it was
    // hidden, so removing it again is an error too.
    EXPECT_THROW(viewer.Register(Get<MapBeacon>("Low")), ArgumentError);
    EXPECT_THROW(viewer.Unregister(Get<MapBeacon>("High")), KeyNotFoundError);
}

}  // namespace
}  // namespace VEXO
