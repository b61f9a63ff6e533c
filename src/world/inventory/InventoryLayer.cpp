// Finding, making and removing a layer's entries. The rules for amounts are in InventoryLayerAmounts.cpp.
#include "world/inventory/InventoryLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "world/inventory/Inventory.h"

namespace VEXO {

namespace {

// Tries (0, 0), (1, 0) and so on along a row before the next row. A grid without columns or rows
// gives `SlotNotFound` at once.
Vec2i FirstFreeSlot(Vec2i size, const Item& item, const InventoryEntries& taken)
{
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2i slot(x, y);
            const auto blocks = [&](const auto& entry) {
                // The position is compared as well as the footprint, since an item's offsets need
                // not include (0, 0) and `CreateInventoryItem` refuses a position that is already
                // in use.
                return entry->Position() == slot || entry->OverlapsSlots(slot, item.Slots());
            };
            if (std::ranges::none_of(taken, blocks)) {
                return slot;
            }
        }
    }
    return InventoryLayer::SlotNotFound;
}

}  // namespace

void InventoryLayer::Describe(TypeBuilder<InventoryLayer>& type)
{
    type.Field("name", &InventoryLayer::name)
        .Field("slots", &InventoryLayer::slots)
        .Field("itemType", &InventoryLayer::itemType)
        .Field("inventoryItems", &InventoryLayer::inventoryItems);
}

InventoryLayer::InventoryLayer(Inventory& inventory, std::string name, Vec2i slots, ItemType* itemType)
    : name(std::move(name)), inventory(&inventory), slots(slots), itemType(itemType)
{
}

std::string InventoryLayer::FullName() const
{
    return inventory->name + "/" + name;
}

std::vector<Asset<Item>> InventoryLayer::Items() const
{
    std::vector<Asset<Item>> items;
    for (const auto& entry : inventoryItems) {
        // A non-stackable item can have several entries but is listed once.
        if (std::ranges::find(items, entry->GetItem()) == items.end()) {
            items.push_back(entry->GetItem());
        }
    }
    return items;
}

bool InventoryLayer::IsSlotAvailable(Vec2i slot) const
{
    // Looks only at what the entries cover, not at the size of the grid.
    return std::ranges::none_of(inventoryItems, [slot](const auto& entry) { return entry->OverlapsSlot(slot); });
}

std::vector<Vec2i> InventoryLayer::FindAvailableSlots(Item& item, int amount) const
{
    // A working copy: each slot found is filled with a provisional entry, so the next search
    // passes over it and the layer itself stays unchanged. For an item of one slot in an empty 2
    // by 1 grid, an amount of 3 gives (0, 0), (1, 0) and `SlotNotFound`.
    InventoryEntries taken = inventoryItems;
    std::vector<Vec2i> found;
    while (std::ssize(found) < amount) {
        found.push_back(FirstFreeSlot(slots, item, taken));
        if (found.back() != SlotNotFound) {
            taken.push_back(std::make_shared<InventoryItem>(&item, found.back()));
        }
    }
    return found;
}

std::vector<Vec2i> InventoryLayer::ComputeOverlappingSlots(const Item& item, Vec2i slot) const
{
    std::vector<Vec2i> covered = item.Slots();
    // With offsets (0, 0) and (1, 0), `slot` (1, 0) and an entry covering (2, 0), the result is
    // the offset (1, 0), not the slot. The item's own entries count as cover too.
    std::erase_if(covered, [&](Vec2i offset) { return IsSlotAvailable(slot + offset); });
    return covered;
}

InventoryItem* InventoryLayer::GetInventoryItem(const Item& item) const
{
    const auto found =
        std::ranges::find_if(inventoryItems, [&](const auto& entry) { return entry->GetItem() == &item; });
    return found != inventoryItems.end() ? found->get() : nullptr;
}

InventoryItem* InventoryLayer::GetInventoryItem(Vec2i slot) const
{
    // Finds an entry by its exact position; a slot that is merely covered gives null.
    const auto found = std::ranges::find(inventoryItems, slot, &InventoryItem::Position);
    return found != inventoryItems.end() ? found->get() : nullptr;
}

InventoryItem& InventoryLayer::GetInventoryItem(int index) const
{
    // The index is a place in the list, so it can mean another entry once an earlier one is
    // removed.
    if (index < 0 || index >= std::ssize(inventoryItems)) {
        throw ArgumentError(fmt::format("Index {} is out of bounds in layer {}", index, FullName()));
    }
    return *inventoryItems[static_cast<std::size_t>(index)];
}

InventoryEntries InventoryLayer::GetInventoryItems(const Item& item) const
{
    // Entries beyond this limit are passed over in list order: with multiplicity 2 and three
    // entries, the first two are returned. The result is a list of its own, so callers can remove
    // entries while they walk it.
    const int most = item.Stackable() ? 1 : item.Multiplicity();
    InventoryEntries entries;
    for (const auto& entry : inventoryItems) {
        if (entry->GetItem() == &item && std::ssize(entries) < most) {
            entries.push_back(entry);
        }
    }
    return entries;
}

InventoryItem& InventoryLayer::CreateInventoryItem(Item& item, Vec2i slot, int amount)
{
    if (!Supports(item)) {
        throw ArgumentError("Item " + item.name + " is not supported by layer " + FullName());
    }
    // Keeps positions unique, which lookup and selection by position depend on. Overlapping
    // footprints are not checked here.
    if (GetInventoryItem(slot) != nullptr) {
        throw ArgumentError(SlotTakenMessage(slot));
    }
    // The entry lives on the heap, so the returned reference stays valid when the list grows, for
    // as long as the entry is owned.
    return *inventoryItems.emplace_back(std::make_shared<InventoryItem>(&item, slot, amount));
}

InventoryItem& InventoryLayer::CreateInventoryItem(Item& item, int amount)
{
    const Vec2i slot = FindAvailableSlot(item);
    if (slot == SlotNotFound) {
        throw ArgumentError(NoSlotMessage(item));
    }
    return CreateInventoryItem(item, slot, amount);
}

void InventoryLayer::SetItem(Item& item, Vec2i slot, int amount)
{
    // An item with several entries is identified by its slot, any other by the item alone. In the
    // second case an existing entry keeps its position and `slot` is not used. In the first, a
    // slot held by another item falls through to `CreateInventoryItem`, which throws.
    const bool takesSeveralEntries = !item.Stackable() && item.Multiplicity() > 1;
    InventoryItem* entry = takesSeveralEntries ? GetInventoryItem(slot) : GetInventoryItem(item);
    if (entry != nullptr && entry->GetItem() == &item) {
        entry->SetAmount(amount);
    } else {
        CreateInventoryItem(item, slot, amount);
    }
}

void InventoryLayer::SetInventoryItemAmount(InventoryItem& entry, int amount)
{
    // Written before the event, so handlers already see the new amount. An entry that reaches 0 is
    // not removed here; `Lower` does that.
    entry.SetAmount(amount);
    inventory->onItemAmounted.Raise(entry.GetItem(), entry.Position(), amount);
}

void InventoryLayer::RemoveInventoryItem(InventoryItem& entry)
{
    // Taken before the erase, which may destroy the entry. The erase compares addresses only, and
    // an entry that a handler has already removed matches nothing, so no second event is raised.
    const InventoryItemData last = entry.GetData();
    if (std::erase_if(inventoryItems, [&](const auto& listed) { return listed.get() == &entry; }) > 0) {
        inventory->onItemRemoved.Raise(last.item, last.position, last.amount);
    }
}

void InventoryLayer::RemoveInventoryItem(int index, int amount)
{
    const InventoryItem& entry = GetInventoryItem(index);
    RemoveItem(*entry.GetItem(), entry.Position(), amount);
}

void InventoryLayer::SelectInventoryItem(InventoryItem& entry)
{
    // Updates the flags first, so a handler sees the final selection.
    SelectItem(entry.Position());
    inventory->onItemSelected.Raise(entry.GetItem(), entry.Position(), entry.Amount());
}

void InventoryLayer::SelectItem(Vec2i position)
{
    // Positions are unique, so at most one entry ends up selected. A position without an entry
    // clears the selection.
    for (const auto& entry : inventoryItems) {
        entry->SetSelected(entry->Position() == position);
    }
}

void InventoryLayer::DestroyItem(const Item& item)
{
    // Walks a copy, because each removal changes the list and would invalidate the iterators.
    for (const auto& entry : InventoryEntries(inventoryItems)) {
        if (entry->GetItem() == &item) {
            RemoveInventoryItem(*entry);
        }
    }
}

void InventoryLayer::ClearAmounts()
{
    for (const auto& entry : inventoryItems) {
        entry->SetAmount(0);
    }
}

void InventoryLayer::DropLeavingEntries()
{
    // Erases directly instead of through `RemoveInventoryItem`, which would raise an event for
    // each entry.
    std::erase_if(inventoryItems, [](const auto& entry) { return entry->GetItem()->LeavesAt(entry->Amount()); });
}

std::string InventoryLayer::NoSlotMessage(const Item& item) const
{
    return "Impossible to find an available slot for item " + item.name + " in layer " + FullName();
}

std::string InventoryLayer::SlotTakenMessage(Vec2i slot) const
{
    return fmt::format("The inventory layer {} already contains an item in slot ({}, {})", FullName(), slot.x, slot.y);
}

}  // namespace VEXO
