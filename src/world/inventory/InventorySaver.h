// Keeps the current inventory in the save.
#pragma once

#include <string>
#include <vector>

#include "shell/saves/Saver.h"
#include "world/items/ItemDataBase.h"

namespace VEXO {

class InventorySystem;

namespace Castellune {
class WorldSystem;
struct InventoryPieceRequirement;
}  // namespace Castellune

struct InventoryItemSaveData {
    static void Describe(TypeBuilder<InventoryItemSaveData>& type);

    std::string item;
    int amount = 0;
    Vec2i position{0};
    /// Part of the stored form, and always false.
    bool selected = false;
};

struct InventorySaveData : SaveData {
    static void Describe(TypeBuilder<InventorySaveData>& type);

    std::vector<InventoryItemSaveData> items;
};

class InventorySaver final : public TypedSaver<InventorySaveData> {
public:
    static void Describe(TypeBuilder<InventorySaver>& type);

    /// After the other savers, one of which says which chunk's pieces are required.
    InventorySaver() { creationOrder = CreationOrder + 1; }

    std::string Save() override;
    /// Raises no item event for what it restores, but `onInventoryRestored` once it is done. A record that cannot be
    /// read or restored is logged, and the rest are kept; an amount is brought within 0 and what one entry of its item
    /// holds, and two records of an item that takes one entry are joined.
    bool Load(const std::string& saveDataString) override;

    /// Adds whatever is lacking.
    void CheckInventoyPieceRequirements(const std::vector<Castellune::InventoryPieceRequirement>& requiredPieces);

private:
    void OnStart() override;

    /// False for a record that cannot be read, which is logged and left out.
    static bool ReadRecords(const Value& stored, std::vector<InventoryItemSaveData>& records);
    /// False when the record's amount had to be brought within bounds, which is logged.
    bool BoundAmount(InventoryItemSaveData& record) const;
    /// Adds the record to those known, or its amount to an earlier record of an item that takes one entry, which is
    /// logged and gives false.
    bool JoinRepeat(InventoryItemSaveData& record, std::vector<InventoryItemSaveData>& known) const;
    /// False for a slot that no entry of its layer can have, which the record then leaves, as a damaged one.
    bool IsInItsGrid(const InventoryItemSaveData& record) const;
    /// False when the record's slot is taken.
    bool RestoreInPlace(const InventoryItemSaveData& record);
    void RestoreElsewhere(const InventoryItemSaveData& record);
    Routine AddMandatoryItems();

    Handle<Castellune::WorldSystem> worldSystem;
    Asset<ItemDataBase> itemDatabase;
    Handle<InventorySystem> inventorySystem;
    /// Given once to every inventory that has no entry for them.
    std::vector<Asset<Item>> mandatoryItems;
};

}  // namespace VEXO
