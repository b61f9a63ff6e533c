// The slot grid that holds the items of one type, with the rules of stacking and multiplicity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/inventory/InventoryItem.h"

namespace VEXO {

class Inventory;

/// Shared, so that an entry outlives a handler that removes it.
using InventoryEntries = std::vector<std::shared_ptr<InventoryItem>>;

/// No two entries share a position, and a stackable item has at most one. A refusal throws `ArgumentError`, or
/// `InvalidOperationError` when a non-stackable item finds no room.
class InventoryLayer {
public:
    static constexpr Vec2i SlotNotFound{-1, -1};
    /// The amount of an item that has no entry.
    static constexpr int NoEntry = -1;

    static void Describe(TypeBuilder<InventoryLayer>& type);

    InventoryLayer() = default;
    InventoryLayer(Inventory& inventory, std::string name, Vec2i slots, ItemType* itemType);

    const std::string& Name() const { return name; }
    /// The inventory's name, "/" and the layer's.
    std::string FullName() const;
    /// Columns and rows.
    Vec2i Slots() const { return slots; }
    const Asset<ItemType>& GetItemType() const { return itemType; }
    const InventoryEntries& InventoryItems() const { return inventoryItems; }
    /// The distinct items, in order of first entry.
    std::vector<Asset<Item>> Items() const;
    void SetInventory(Inventory& owner) { inventory = &owner; }

    bool Supports(const Item& item) const { return item.GetItemType() == itemType; }
    bool IsSlotAvailable(Vec2i slot) const;
    /// Searches row by row. Only the position need lie inside the grid, not the whole footprint.
    Vec2i FindAvailableSlot(Item& item) const { return FindAvailableSlots(item, 1).front(); }
    /// Always `amount` answers, of which the last may be `SlotNotFound`.
    std::vector<Vec2i> FindAvailableSlots(Item& item, int amount) const;
    /// The offsets of the item's footprint that are already covered when it is placed at `slot`.
    std::vector<Vec2i> ComputeOverlappingSlots(const Item& item, Vec2i slot) const;

    /// True also for an entry at 0.
    bool ContainsItem(const Item& item) const { return GetInventoryItem(item) != nullptr; }
    InventoryItem* GetInventoryItem(const Item& item) const;
    InventoryItem* GetInventoryItem(Vec2i slot) const;
    InventoryItem& GetInventoryItem(int index) const;
    /// No more of them than the item may have.
    InventoryEntries GetInventoryItems(const Item& item) const;
    int GetInventoryItemCount(const Item& item) const { return static_cast<int>(GetInventoryItems(item).size()); }
    /// For a stackable item, or a zeroable one of multiplicity 1, its entry's amount or `NoEntry`; for any other the
    /// number of its entries.
    int GetItemAmount(const Item& item) const;

    /// These raise the inventory's events.
    void AddItem(Item& item, int amount);
    void AddItem(Item& item, Vec2i slot, int amount);
    void RemoveItem(const Item& item, int amount);
    void RemoveItem(const Item& item, Vec2i slot, int amount);
    void SetItemAmount(Item& item, int amount);
    void DestroyItem(const Item& item);
    void SetInventoryItemAmount(InventoryItem& entry, int amount);
    void RemoveInventoryItem(InventoryItem& entry);
    void RemoveInventoryItem(int index, int amount);
    void SelectInventoryItem(InventoryItem& entry);

    /// These raise none.
    InventoryItem& CreateInventoryItem(Item& item, Vec2i slot, int amount);
    InventoryItem& CreateInventoryItem(Item& item, int amount);
    /// Writes the item's entry, made at `slot` when missing. An item that takes several entries has one for each slot.
    void SetItem(Item& item, Vec2i slot, int amount);
    void SelectItem(Vec2i position);
    void Clear() { inventoryItems.clear(); }
    void ClearAmounts();
    /// The entries at 0 of items that may not rest there.
    void DropLeavingEntries();

private:
    /// Unlike `GetItemAmount`, this counts neither a missing entry nor an empty one.
    int CountUnits(const Item& item) const;
    void AddSingle(Item& item, int amount);
    void AddSeveral(Item& item, int amount);
    void Lower(InventoryItem& entry, int amount);
    void RequireRoom(const Item& item, int amount) const;
    void RequirePositive(int amount, const char* verb) const;
    std::string NoSlotMessage(const Item& item) const;
    std::string SlotTakenMessage(Vec2i slot) const;
    std::string TooFewMessage(const Item& item) const;

    std::string name;
    /// The owner. A handle would keep it loaded for ever.
    Inventory* inventory = nullptr;
    Vec2i slots{0};
    Asset<ItemType> itemType;
    InventoryEntries inventoryItems;
};

}  // namespace VEXO
