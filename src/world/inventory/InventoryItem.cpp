/*
 * Tests which grid slots an entry covers, by adding its position to the offsets that its item
 * lists, so the entry must have an item.
 */
#include "world/inventory/InventoryItem.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void InventoryItem::Describe(TypeBuilder<InventoryItem>& type)
{
    type.Field("item", &InventoryItem::item)
        .Field("amount", &InventoryItem::amount)
        .Field("position", &InventoryItem::position)
        .Field("selected", &InventoryItem::selected);
}

InventoryItem::InventoryItem(Item* item, Vec2i position, int amount) : item(item), amount(amount), position(position) {}

bool InventoryItem::OverlapsSlot(Vec2i slot) const
{
    // An entry at (2, 1) whose item has the offsets (0, 0) and (1, 0) covers (2, 1) and (3, 1).
    return std::ranges::any_of(item->Slots(), [&](Vec2i offset) { return position + offset == slot; });
}

bool InventoryItem::OverlapsSlots(Vec2i pivot, const std::vector<Vec2i>& slots) const
{
    return std::ranges::any_of(slots, [&](Vec2i offset) { return OverlapsSlot(pivot + offset); });
}

void InventoryItem::ComputeOverlappingSlots(Vec2i pivot, const std::vector<Vec2i>& slots,
                                            std::vector<bool>& overlapping) const
{
    // The two lists are matched by index. Flags are only ever raised, so calls for several entries
    // can gather their results in one vector.
    if (slots.size() != overlapping.size()) {
        throw ArgumentError("slots and overlapping must have same number of elements");
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (OverlapsSlot(pivot + slots[index])) {
            overlapping[index] = true;
        }
    }
}

}  // namespace VEXO
