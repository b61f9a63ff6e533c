#pragma once

#include <string>
#include <vector>

#include "world/items/Item.h"

namespace VEXO {

/// What an entry holds at one moment.
struct InventoryItemData {
    Asset<Item> item;
    Vec2i position{0};
    int amount = 0;
    bool selected = false;
};

/// One entry of an inventory layer: an amount of an item at a slot. Its setters raise no event.
class InventoryItem {
public:
    static void Describe(TypeBuilder<InventoryItem>& type);

    explicit InventoryItem(Item* item = nullptr, Vec2i position = Vec2i(0), int amount = 0);

    const std::string& Name() const { return item->name; }
    const Asset<Item>& GetItem() const { return item; }
    void SetItem(Item* value) { item = value; }
    Vec2i Position() const { return position; }
    void SetPosition(Vec2i value) { position = value; }
    int Amount() const { return amount; }
    void SetAmount(int value) { amount = value; }
    bool Selected() const { return selected; }
    void SetSelected(bool value) { selected = value; }
    InventoryItemData GetData() const { return {item, position, amount, selected}; }

    /// Whether the item's footprint, placed at this entry's position, covers the slot, or any of the slots.
    bool OverlapsSlot(Vec2i slot) const;
    bool OverlapsSlots(Vec2i pivot, const std::vector<Vec2i>& slots) const;
    bool OverlapsSlots(const std::vector<Vec2i>& slots) const { return OverlapsSlots(Vec2i(0), slots); }
    /// Raises the flag of each covered slot and leaves the others as they are.
    void ComputeOverlappingSlots(Vec2i pivot, const std::vector<Vec2i>& slots, std::vector<bool>& overlapping) const;

private:
    Asset<Item> item;
    int amount;
    Vec2i position;
    bool selected = false;
};

}  // namespace VEXO
