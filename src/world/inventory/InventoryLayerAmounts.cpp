// How a layer's amounts rise and fall, for each way in which items stack.
#include <fmt/format.h>

#include <algorithm>

#include "world/inventory/InventoryLayer.h"

namespace VEXO {

int InventoryLayer::GetItemAmount(const Item& item) const
{
    // For these items an entry at 0 differs from no entry: the first gives 0, the second -1.
    // Others report a count, so a zeroable item of multiplicity 3 with entries at 1 and 0 gives 2.
    if (item.Stackable() || (item.Multiplicity() == 1 && item.Zeroable())) {
        const InventoryItem* entry = GetInventoryItem(item);
        return entry != nullptr ? entry->Amount() : NoEntry;
    }
    return GetInventoryItemCount(item);
}

int InventoryLayer::CountUnits(const Item& item) const
{
    int units = 0;
    for (const auto& entry : GetInventoryItems(item)) {
        // The whole `||` is the condition. Entries at 1 and 0 of a zeroable item make 1 unit,
        // while each entry of an item that is neither stackable nor zeroable makes 1 whatever its
        // amount.
        units += item.Stackable() || item.Zeroable() ? entry->Amount() : 1;
    }
    return units;
}

void InventoryLayer::AddItem(Item& item, int amount)
{
    RequirePositive(amount, "add");
    if (item.Stackable()) {
        InventoryItem& entry = ContainsItem(item) ? *GetInventoryItem(item) : CreateInventoryItem(item, 0);
        RequireRoom(item, amount);
        SetInventoryItemAmount(entry, entry.Amount() + amount);
    } else if (item.Multiplicity() == 1) {
        AddSingle(item, amount);
    } else if (item.Multiplicity() > 1) {
        AddSeveral(item, amount);
    }
}

void InventoryLayer::AddSingle(Item& item, int amount)
{
    if (InventoryItem* entry = GetInventoryItem(item)) {
        // With multiplicity 1, an entry at 0 leaves room for one unit, and an entry at 1 leaves
        // none and is refused.
        if (item.Zeroable()) {
            RequireRoom(item, 1);
        }
        SetInventoryItemAmount(*entry, 1);
        return;
    }
    // There is no entry yet, so the units are 0 and an amount above 1 is refused.
    RequireRoom(item, amount);
    // The slot is searched here rather than by the shorter `CreateInventoryItem`, which reports a
    // full layer with `ArgumentError`.
    const Vec2i slot = FindAvailableSlot(item);
    if (slot == SlotNotFound) {
        throw InvalidOperationError(NoSlotMessage(item));
    }
    // Creation raises no event, so the entry starts at 0 and the step to 1 announces it.
    SetInventoryItemAmount(CreateInventoryItem(item, slot, 0), 1);
}

void InventoryLayer::AddSeveral(Item& item, int amount)
{
    // With multiplicity 3 and entries at 1 and 0 there is room for 2. An amount of 2 then refills
    // the empty entry and needs one new slot.
    if (amount > item.Multiplicity() - CountUnits(item)) {
        throw ArgumentError(
            fmt::format("{}: impossible to add. Exceeding multiplicity {}", FullName(), item.Multiplicity()));
    }
    int remaining = amount;
    // Empty entries are refilled first, since they already occupy slots. The loop runs over a
    // separate list, so a handler that changes the layer does not disturb it.
    for (const auto& entry : GetInventoryItems(item)) {
        if (item.Zeroable() && entry->Amount() == 0 && remaining > 0) {
            SetInventoryItemAmount(*entry, 1);
            --remaining;
        }
    }
    // Finds every new position before the first new entry is made, so a shortage of slots creates
    // none. If nothing remains, the list is empty and the loop below does nothing.
    const std::vector<Vec2i> free = FindAvailableSlots(item, remaining);
    if (std::ranges::count(free, SlotNotFound) > 0) {
        throw InvalidOperationError(
            fmt::format("Impossible to find {} slots for item {} in layer {}", remaining, item.name, FullName()));
    }
    for (const Vec2i& slot : free) {
        SetInventoryItemAmount(CreateInventoryItem(item, slot, 0), 1);
    }
}

void InventoryLayer::AddItem(Item& item, Vec2i slot, int amount)
{
    RequirePositive(amount, "add");
    if (item.Stackable()) {
        // Checked before an entry is made, so a refusal leaves no new entry behind.
        RequireRoom(item, amount);
        // `slot` matters only for the first entry. With 3 at (0, 0) and multiplicity 10, adding 2
        // at (4, 0) gives 5 at (0, 0).
        InventoryItem& entry = ContainsItem(item) ? *GetInventoryItem(item) : CreateInventoryItem(item, slot, 0);
        SetInventoryItemAmount(entry, entry.Amount() + amount);
        return;
    }

    const auto refusal = [&](const char* reason) {
        return ArgumentError(fmt::format("{}: {} ({})", FullName(), reason, item.name));
    };
    if (amount != 1) {
        throw refusal("non-stackable slots are restrained to amount 1");
    }
    InventoryItem* entry = GetInventoryItem(slot);
    if (entry == nullptr) {
        // Counts entries, not units: with multiplicity 2 and entries at 1 and 0, a third is
        // refused although only one unit is held.
        if (GetInventoryItemCount(item) >= item.Multiplicity()) {
            throw refusal("impossible to add to a full slot");
        }
        entry = &CreateInventoryItem(item, slot, 0);
    } else if (entry->GetItem() != &item) {
        throw ArgumentError(SlotTakenMessage(slot));
    } else if (!item.Zeroable()) {
        throw refusal("impossible to add to a non-stackable non-zeroable slot");
    } else if (entry->Amount() != 0) {
        throw refusal("impossible to add to a non-stackable zeroable slot with amount 1");
    }
    // Reached with a new entry, or with the item's own zeroable entry at 0.
    SetInventoryItemAmount(*entry, 1);
}

void InventoryLayer::RemoveItem(const Item& item, int amount)
{
    RequirePositive(amount, "remove");
    // This list shares ownership of the entries, so they stay valid while events are raised and
    // entries are erased.
    const InventoryEntries entries = GetInventoryItems(item);
    if (item.Stackable()) {
        if (entries.empty()) {
            throw ArgumentError(FullName() + ": Item " + item.name + " is not contained by layer ");
        }
        if (amount > entries.front()->Amount()) {
            throw ArgumentError(
                fmt::format("{}: Impossible to remove {} from {}", FullName(), amount, entries.front()->Amount()));
        }
        Lower(*entries.front(), amount);
    } else if (item.Multiplicity() == 1) {
        if (entries.empty()) {
            throw ArgumentError(FullName() + " does not contain " + item.name + " item");
        }
        // An entry at 0 is refused here, as even an amount of 1 is too much for it.
        if (amount > entries.front()->Amount()) {
            throw ArgumentError(TooFewMessage(item));
        }
        // Lowers by all that the entry holds, which brings it to 0. `Lower` then decides whether
        // it stays.
        Lower(*entries.front(), entries.front()->Amount());
    } else if (item.Multiplicity() > 1) {
        if (amount > std::ssize(entries)) {
            throw ArgumentError(TooFewMessage(item));
        }
        for (const auto& entry : entries | std::views::take(amount)) {
            // Going to 0 first gives handlers an amount event and then a removal event that
            // reports 0.
            SetInventoryItemAmount(*entry, 0);
            RemoveInventoryItem(*entry);
        }
    }
}

void InventoryLayer::RemoveItem(const Item& item, Vec2i slot, int amount)
{
    RequirePositive(amount, "remove");
    InventoryItem* entry = GetInventoryItem(slot);
    if (entry == nullptr || entry->GetItem() != &item) {
        throw ArgumentError(fmt::format("{}: No item {} in slot ({}, {})", FullName(), item.name, slot.x, slot.y));
    }
    if (amount > entry->Amount()) {
        throw ArgumentError(TooFewMessage(item));
    }
    // A stackable entry may keep a remainder or rest at 0, which `Lower` handles. Any other entry
    // is erased outright, and the removal event carries the amount it had.
    if (item.Stackable()) {
        Lower(*entry, amount);
    } else {
        RemoveInventoryItem(*entry);
    }
}

void InventoryLayer::SetItemAmount(Item& item, int amount)
{
    if (amount < 0) {
        throw ArgumentError(FullName() + " impossible to set an amount smaller than zero");
    }
    if (amount > item.Multiplicity()) {
        throw ArgumentError(fmt::format("{} impossible to set {} as the amount of {} item: it exceeds multiplicity {}",
                                        FullName(), amount, item.name, item.Multiplicity()));
    }
    // A missing entry counts as -1 here, so it gives no surplus.
    if (const int surplus = GetItemAmount(item) - amount; surplus > 0) {
        RemoveItem(item, surplus);
    }
    // Counted again after the removal, which goes by entries and may take a filled one. For a
    // zeroable item of multiplicity 3 with entries at 1 and 0, setting 1 finds a surplus of 1 and
    // removes the first entry. That leaves 0 units, so one is added back into the empty entry.
    if (const int lacking = amount - CountUnits(item); lacking > 0) {
        AddItem(item, lacking);
    }
}

void InventoryLayer::Lower(InventoryItem& entry, int amount)
{
    // The copied list shares ownership, which keeps the reference `entry` valid to the end of the
    // method.
    const InventoryEntries keptAlive = inventoryItems;  // A handler may remove the entry.
    SetInventoryItemAmount(entry, entry.Amount() - amount);
    // Reads the amount again, so the decision follows whatever the handlers left in the entry.
    if (entry.GetItem()->LeavesAt(entry.Amount())) {
        RemoveInventoryItem(entry);
    }
}

void InventoryLayer::RequireRoom(const Item& item, int amount) const
{
    // With multiplicity 10 and 7 units held, 3 fits and 4 is refused. Subtracting the units,
    // rather than adding them to `amount`, avoids overflow for a very large amount.
    if (amount > item.Multiplicity() - CountUnits(item)) {
        throw ArgumentError(fmt::format("{}: impossible to add: exceeding multiplicity ({}) ({})", FullName(),
                                        item.Multiplicity(), item.name));
    }
}

void InventoryLayer::RequirePositive(int amount, const char* verb) const
{
    // The later checks only compare against an upper limit. A negative amount would pass them and
    // turn an addition into a reduction, or the reverse.
    if (amount <= 0) {
        throw ArgumentError(fmt::format("{}: You cannot {} an amount equal or smaller than zero", FullName(), verb));
    }
}

std::string InventoryLayer::TooFewMessage(const Item& item) const
{
    return FullName() + " item contains less " + item.name + " items than you want to remove";
}

}  // namespace VEXO
