/*
 * Fills two pages with a button for each chunk of each world. On the first page a click loads the
 * chunk; on the second it reports the chunk's end to the analytics with made-up figures. Each page
 * walks the world system's list once, so a world that joins the list later gets no button.
 */
#include "services/debug/WorldDebugMenus.h"

#include "core/objects/GameObjectExtension.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/ChessAnalyticsMgr.h"
#include "shell/debug/DebugSystem.h"
#include "shell/saves/SaveSystem.h"
#include "world/inventory/InventorySystemSettings.h"
#include "world/worlds/World.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO {

using Castellune::World;
using Castellune::WorldChunk;

void WorldDebugMenu::Describe(TypeBuilder<WorldDebugMenu>& type)
{
    type.Base<DebuggerMenu>()
        .Inject(&WorldDebugMenu::debugSystem)
        .Inject(&WorldDebugMenu::saveSystem)
        .Inject(&WorldDebugMenu::worldSystem)
        .Inject(&WorldDebugMenu::settings)
        .Field("worldButtonContainer", &WorldDebugMenu::worldButtonContainer)
        .Field("worldButtonPrefab", &WorldDebugMenu::worldButtonPrefab);
}

void WorldDebugMenu::OnCreated()
{
    for (const Asset<World>& world : worldSystem->Worlds()) {
        // The signed size compares with an int index without mixing signs.
        for (int index = 0; index < std::ssize(world->Chunks()); ++index) {
            const std::string& sceneName = world->Chunks()[index].scene.SceneName();
            Button& button = Instantiate(worldButtonPrefab, &worldButtonContainer->object());
            button.object().name = sceneName;
            // Inactive children are searched as well, so the label is found even if the prefab has
            // it switched off.
            Handle(button.GetComponentInChildren<Text>(Search::IncludeInactive))->SetText(sceneName);
            // The world and the index are captured by value in a WorldChunk, because both loop
            // variables are gone when the click comes.
            button.onClick.Add(this, [this, chunk = WorldChunk(world, index)] { OnWorldButtonClicked(chunk); });
        }
    }
}

void WorldDebugMenu::OnWorldButtonClicked(const WorldChunk& chunk)
{
    worldSystem->LoadWorld(chunk.GetWorld(), chunk.ChunkIndex());
    // This flag belongs to the inventory's settings, not to the debug system that is closed below.
    if (!settings->debugMode) {
        saveSystem->ClearRuntimeSave();
    }
    debugSystem->CloseDebugMode();
}

void ChessAnalyticDebugButton::Describe(TypeBuilder<ChessAnalyticDebugButton>& type)
{
    // Setup adds no listener for the press, so OnClick is registered by name for content to bind.
    type.Base<Component>()
        .Field("title", &ChessAnalyticDebugButton::title)
        .Method("OnClick", &ChessAnalyticDebugButton::OnClick);
}

// Must run before the first click, since OnClick goes through both the page and the world. For
// chunk 2 of a world named Forest, the title's second line reads "Forest_2".
void ChessAnalyticDebugButton::Setup(ChessAnalyticDebug& page, Asset<World> ended, int chunkIndex)
{
    chessAnalyticDebug = &page;
    world = std::move(ended);
    chunk = chunkIndex;
    title->SetText(fmt::format("Notify End : \n{}_{}", world->name, chunk));
}

void ChessAnalyticDebugButton::OnClick()
{
    chessAnalyticDebug->NotifyEnd(*world, chunk);
}

void ChessAnalyticDebug::Describe(TypeBuilder<ChessAnalyticDebug>& type)
{
    type.Base<DebuggerMenu>()
        .Inject(&ChessAnalyticDebug::chessAnalyticMgr)
        .Inject(&ChessAnalyticDebug::worldSystem)
        .Field("rootContent", &ChessAnalyticDebug::rootContent)
        .Field("buttonPrefab", &ChessAnalyticDebug::buttonPrefab);
}

void ChessAnalyticDebug::OnStart()
{
    // Removes whatever already lies under the root, so that only the buttons made here remain.
    GameObjectExtension::ClearAllChild(&rootContent->object());
    for (const Asset<World>& world : worldSystem->Worlds()) {
        for (int chunk = 0; chunk < std::ssize(world->Chunks()); ++chunk) {
            Instantiate(buttonPrefab, &rootContent->object()).Setup(*this, world, chunk);
        }
    }
}

void ChessAnalyticDebug::NotifyEnd(const World& world, int chunk)
{
    // The two figures are drawn separately, so a count of 3 can go with a time of 87. The time is
    // drawn as a whole number and turned into a float only for the call.
    constexpr int Limit = 100;
    const int finishedCount = GetRandom().Range(0, Limit);
    const int elapsedTime = GetRandom().Range(0, Limit);
    chessAnalyticMgr->NotifyWorldEnd(world.name, chunk, finishedCount, static_cast<float>(elapsedTime));
}

}  // namespace VEXO
