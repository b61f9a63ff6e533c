/*
 * Drives the debug menu by clicking buttons on its world, save and analytics pages, and checks
 * what each click does to the loaded scenes, the save record and the analytics events. The
 * fixture's constructor prepares a profile, a two-chunk world and a scene with one debugger per
 * page, and puts a Door entry in the record. Tests follow that entry to see whether a click kept,
 * cleared or restored the save, and read the latest custom event from lastEvent.
 */
#include "engine/ui/Button.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ChessAnalyticsMgr.h"
#include "shell/debug/DebugSystem.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSystem.h"
#include "shell/scenes/SceneSystem.h"
#include "support/ShellTest.h"
#include "world/inventory/InventorySystemSettings.h"
#include "world/worlds/WorldContext.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {
namespace {

using namespace Analytics;

/// The game's world, save and analytics pages, over a world of two empty chunks.
class DebugPages : public ShellTest {
protected:
    DebugPages()
    {
        WriteContent("Isle.yaml", "{ type: World, chunks: [{ scene: Isle0 }, { scene: Isle1 }] }");
        for (const int chunk : {0, 1}) {
            WriteContent(fmt::format("scenes/Isle{}.yaml", chunk),
                         fmt::format("{{ parent: Test, objects: [{{ name: Context, components: "
                                     "{{ WorldContext: {{ world: Isle, chunk: {} }} }} }}] }}",
                                     chunk));
        }
        Resolve<ProfileManager>().CreateProfile("QRZB");
        Resolve<WorldSystemSettings>().autoLoad = false;
        GetScenes().SetActive(LoadScene(R"(
objects:
  - { name: Saves, template: saves/SaveSystem }
  - { name: Bag, components: { InventorySystemInstaller: {}, InventorySystem: {} } }
  - { name: Chess, template: analytics/ChessAnalytics }
  - name: Systems
    components:
      Camera: {}
      SmartTimerInstaller: {}
      SmartTimerMgr: {}
      WorldSystemInstaller: {}
      WorldSystem: { worlds: [Isle] }
      Debugger: { debugMenuPrefab: "@debug/pages/WorldPage" }
      Debugger#2: { debugMenuPrefab: "@debug/pages/SavePage" }
      Debugger#3: { debugMenuPrefab: "@debug/pages/AnalyticsPage" }
)"));
        // Only the latest event is kept, and its parameters are copied because args is a reference
        // that the handler does not own.
        Resolve<AnalyticsManager>().OnCustom.Add(
            nullptr, [this](const Object&, const AnalyticsEventArgs& args) { lastEvent = *args.parameters; });
        Record().SetSaveEntityData("Door", "open");
    }

    Save& Record() { return Get<SaveSystem>("Saves").Record(); }

    // Page and button are object names in the menu's hierarchy. The frames before and after
    // opening let the menu be built before it is searched, and the wait at the end lets a jump
    // finish loading. A failed assertion here leaves only this helper, not the calling test.
    void Click(const std::string& page, const std::string& button)
    {
        RunFrames();
        Resolve<DebugSystem>().OpenDebugMode();
        RunFrames(2);
        Get<Control>("Persistent/DebugSystem/Menu/Panel/Pages/Content/" + page + "/Buttons/" + button)
            .OnPointerClick({});
        ASSERT_TRUE(RunUntil([] { return !Resolve<SceneSystem>().IsBusy(); }));
    }

    AnalyticsParameters lastEvent;
};

TEST_F(DebugPages, AJumpClearsTheSaveUnlessTheInventoryIsInDebugMode)
{
    // The debug case goes first because the second jump removes Door, and nothing puts it back.
    Resolve<InventorySystemSettings>().debugMode = true;
    Click("WorldPage", "Isle1");
    EXPECT_TRUE(Resolve<SceneSystem>().IsLoaded("Isle1"));
    EXPECT_FALSE(ObjectAt("Persistent/DebugSystem/Menu").IsActiveSelf());
    EXPECT_TRUE(Record().ContainsSaveEntity("Door"));

    Resolve<InventorySystemSettings>().debugMode = false;
    Click("WorldPage", "Isle0");
    EXPECT_TRUE(Resolve<SceneSystem>().IsLoaded("Isle0"));
    EXPECT_FALSE(Record().ContainsSaveEntity("Door"));
}

TEST_F(DebugPages, SaveLoadAndWipeTheGame)
{
    Click("SavePage", "Save");
    Record().Clear();
    // Saving acts as a switch: after the first click Load leaves the cleared record empty, and
    // after the second Load brings Door back from what Save stored.
    Click("SavePage", "Saving");
    Click("SavePage", "Load");
    EXPECT_FALSE(Record().ContainsSaveEntity("Door"));
    Click("SavePage", "Saving");
    Click("SavePage", "Load");
    EXPECT_TRUE(Record().ContainsSaveEntity("Door"));
    Click("SavePage", "Wipe");
    Click("SavePage", "Load");
    EXPECT_FALSE(Record().ContainsSaveEntity("Door"));
}

TEST_F(DebugPages, AChunksEndIsReportedByHandOrFromItsContext)
{
    Click("AnalyticsPage", "AnalyticsButton");
    EXPECT_EQ(std::get<std::string>(lastEvent.at(0).second), "Isle_0");

    Click("WorldPage", "Isle1");
    auto& context = Get<WorldContext>("Context");
    context.FinishWorld();
    RunSeconds(3.0F);
    Get<ChessAnalyticsMgr>("Chess").NotifyWorldEnd(context);
    EXPECT_EQ(lastEvent,
              AnalyticsParameters(
                  {{"WorldName", "Isle_1"}, {"TimeSpent", context.Timer()->GetElapsedTime()}, {"FinishedCount", 1}}));
}

}  // namespace
}  // namespace VEXO::Castellune
