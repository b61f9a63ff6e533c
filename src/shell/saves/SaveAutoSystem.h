#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/Engine.h"

namespace VEXO {

class InventorySystem;
class Item;
class ItemType;
class SaveSystem;

namespace Castellune {

class PlayerPieceSystem;
class WorldSystem;

/// Saves to the disk when a chunk has loaded, when a watched item changes amount or leaves the inventory, when memory
/// runs low, and after a move of the hero once enough time has passed.
class SaveAutoSystem final : public Component {
public:
    static void Describe(TypeBuilder<SaveAutoSystem>& type);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    bool Watches(const Item& item) const;
    void AutoSaveIfTimeElapsed();
    void Save();
    void TimeAction(std::string_view what, const std::function<void()>& action) const;

    Handle<InventorySystem> inventorySystem;
    Handle<WorldSystem> worldSystem;
    Handle<PlayerPieceSystem> playerSystem;
    Handle<SaveSystem> saveSystem;
    float autoSaveInterval = 15.0F;
    std::vector<Asset<Item>> autoSaveItems;
    std::vector<Asset<ItemType>> autoSaveItemTypes;

    float autoSaveElapsed = 0.0F;
    std::int64_t lastSaveFrame = 0;
    /// A save was wanted at a moment when it could not be whole.
    bool postponed = false;
};

}  // namespace Castellune
}  // namespace VEXO
