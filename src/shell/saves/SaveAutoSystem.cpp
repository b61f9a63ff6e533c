#include "shell/saves/SaveAutoSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "board/pieces/BoardPiecePlayer.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "shell/saves/SaveSystem.h"
#include "world/inventory/InventorySystem.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {

void SaveAutoSystem::Describe(TypeBuilder<SaveAutoSystem>& type)
{
    type.Base<Component>()
        .Inject(&SaveAutoSystem::inventorySystem)
        .Inject(&SaveAutoSystem::worldSystem)
        .Inject(&SaveAutoSystem::playerSystem)
        .Field("saveSystem", &SaveAutoSystem::saveSystem)
        .Field("autoSaveInterval", &SaveAutoSystem::autoSaveInterval)
        .Field("autoSaveItems", &SaveAutoSystem::autoSaveItems)
        .Field("autoSaveItemTypes", &SaveAutoSystem::autoSaveItemTypes);
}

void SaveAutoSystem::OnCreated()
{
    GetDevice().onLowMemory.Add(this, [this] {
        Log::Info("SaveAutoSystem : Low memory detected -> ForceSave ");
        Save();
    });
}

void SaveAutoSystem::OnStart()
{
    inventorySystem->onItemAmounted.Add(this, [this](Inventory*, Item* item, Vec2i, int) {
        if (Watches(*item)) {
            Save();
        }
    });
    // An entry may go with no change of amount, as a destroyed one, or one that may rest at 0: once the change is
    // whole, it is saved without it. Not at once, since a trade tells of its payments before its goods.
    inventorySystem->onItemRemoved.Add(this, [this](Inventory*, Item* item, Vec2i, int) {
        if (Watches(*item)) {
            saveSystem->SaveAtEndOfFrame();
        }
    });
    worldSystem->onWorldLoaded.Add(this, [this](WorldContext&) { Save(); });
    playerSystem->onPlayerValidatedPositionChanged.Add(this, [this](BoardPiecePlayer&) { AutoSaveIfTimeElapsed(); });
}

void SaveAutoSystem::OnUpdate()
{
    autoSaveElapsed += Time::Delta();
    if (postponed) {
        Save();
    }
}

bool SaveAutoSystem::Watches(const Item& item) const
{
    return std::ranges::count(autoSaveItemTypes, item.GetItemType()) > 0 ||
           std::ranges::any_of(autoSaveItems, [&](const auto& watched) { return watched == &item; });
}

void SaveAutoSystem::AutoSaveIfTimeElapsed()
{
    if (autoSaveElapsed >= autoSaveInterval) {
        Save();
    }
}

void SaveAutoSystem::Save()
{
    // During a load the game is half restored: the save waits for a frame after it.
    postponed = saveSystem->IsLoading();
    if (postponed) {
        return;
    }
    // A second save in one frame would ask no saver again now. The frame's end asks them all, before the store is
    // written, so that a crash right after this frame keeps the second change too.
    if (lastSaveFrame == Time::FrameNumber()) {
        saveSystem->SaveAtEndOfFrame();
        return;
    }
    lastSaveFrame = Time::FrameNumber();
    TimeAction("saveSystem.Save()", [this] { saveSystem->Save(); });
    TimeAction("Force save", [] { GetPreferences().Save(); });
    autoSaveElapsed = 0.0F;
}

void SaveAutoSystem::TimeAction(std::string_view what, const std::function<void()>& action) const
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    action();
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
    Log::Info(fmt::format("{} took : {} milliseconds in {}", what, took.count(), worldSystem->ToString()));
}

}  // namespace VEXO::Castellune
