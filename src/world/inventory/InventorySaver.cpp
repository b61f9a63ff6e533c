/*
 * Turns the current inventory into save records and back. Saving walks the supported layers and
 * writes a record for each entry that is not leaving. Loading works in stages: it decodes the
 * records, bounds their amounts, joins repeats, restores them at their slots, gives the displaced
 * ones another slot and tops up the required pieces. One flag gathers along the way whether the
 * save could be taken unchanged, and Load returns it. Mandatory items come from a separate routine
 * begun at start, which waits so that a load goes first.
 */
#include "world/inventory/InventorySaver.h"

#include <algorithm>
#include <cstdint>

#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/inventory/InventorySystem.h"
#include "world/worlds/World.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO {

void InventoryItemSaveData::Describe(TypeBuilder<InventoryItemSaveData>& type)
{
    type.Field("item", &InventoryItemSaveData::item)
        .Field("amount", &InventoryItemSaveData::amount)
        .Field("position", &InventoryItemSaveData::position)
        .Field("selected", &InventoryItemSaveData::selected);
}

void InventorySaveData::Describe(TypeBuilder<InventorySaveData>& type)
{
    // Load takes the list out of the parsed value by this same key, so the two must be changed
    // together.
    type.Base<SaveData>().Field("items", &InventorySaveData::items);
}

void InventorySaver::Describe(TypeBuilder<InventorySaver>& type)
{
    type.Base<SaverBase>()
        .Inject(&InventorySaver::worldSystem)
        .Inject(&InventorySaver::inventorySystem)
        .Field("itemDatabase", &InventorySaver::itemDatabase)
        .Field("mandatoryItems", &InventorySaver::mandatoryItems);
}

std::string InventorySaver::Save()
{
    // An inventory must be installed by now, since the pointer is dereferenced unchecked; Load
    // relies on the same.
    const Inventory& inventory = *inventorySystem->GetInventory();
    saveData.items.clear();
    for (const Asset<ItemType>& itemType : inventory.SupportedLayers()) {
        for (const auto& entry : inventory.GetInventoryItems(itemType)) {
            // A save made while the entry is being removed would bring it back.
            if (!entry->GetItem()->LeavesAt(entry->Amount())) {
                // The name is what Load looks up in the item database. The last member, selected,
                // is left out and so keeps its default of false.
                saveData.items.push_back({entry->Name(), entry->Amount(), entry->Position()});
            }
        }
    }
    return TypedSaver::Save();
}

bool InventorySaver::Load(const std::string& saveDataString)
{
    Value stored = ParseJson(saveDataString);
    std::vector<InventoryItemSaveData> records;
    // The list is taken out of the parsed value and decoded entry by entry, so that a bad entry
    // costs only itself and not the whole save.
    bool takenAsItStands = ReadRecords(std::exchange(stored["items"], {}), records);
    // The call stands to the left of the flag so that it runs even when the flag is already false;
    // the other way round, && would skip it after an unreadable record. The same order matters for
    // BoundAmount and JoinRepeat below.
    takenAsItStands = LoadStored(stored) && takenAsItStands;
    // Stored only after LoadStored, so that nothing it reads into saveData can replace the decoded
    // records.
    saveData.items = std::move(records);
    Inventory& inventory = *inventorySystem->GetInventory();
    inventory.ClearAmounts();

    std::vector<InventoryItemSaveData> known;
    // Each record is a copy, because BoundAmount may change it and JoinRepeat may move from it,
    // while saveData.items keeps what was read.
    for (InventoryItemSaveData record : saveData.items) {
        if (itemDatabase->ContainsItem(record.item)) {
            takenAsItStands = BoundAmount(record) && takenAsItStands;
            takenAsItStands = JoinRepeat(record, known) && takenAsItStands;
        } else if (std::ranges::count(itemDatabase->DeletedItems(), record.item) == 0) {
            Log::Exception(
                InvalidOperationError("The item " + record.item + " does not longer exist in the item data base"));
            takenAsItStands = false;  // An item of a later version, or a misspelt one, that support may mend.
        }
    }
    // Those that must move wait for the rest, so that they take no other record's slot.
    std::vector<InventoryItemSaveData> displaced;
    // By now the amounts are bounded and the repeats joined, so the first pass can give each
    // record its own slot without further checks of the amount.
    for (const InventoryItemSaveData& record : known) {
        if (!IsInItsGrid(record)) {
            Log::Warning(fmt::format("The saved slot {},{} of {} lies outside its grid", record.position.x,
                                     record.position.y, record.item));
            takenAsItStands = false;
            displaced.push_back(record);
        } else if (!RestoreInPlace(record)) {
            // A record refused at a slot inside the grid is only put off to the second pass; this
            // alone does not turn the result false.
            displaced.push_back(record);
        }
    }
    for (const InventoryItemSaveData& record : displaced) {
        // Guarded one record at a time, so that one that fits nowhere does not keep the rest from
        // being restored.
        Log::Guard([&] { RestoreElsewhere(record); });
    }
    // Such an entry was held before the load and is missing from the save, or is one that older saves wrote as it left.
    inventory.DropLeavingEntries();
    // Topped up before the event below, so that a view that reads the inventory on it already
    // finds these pieces.
    CheckInventoyPieceRequirements(worldSystem->InventoryPieceRequirements());
    // What a view makes of it says nothing about the save.
    Log::Guard([&] { inventorySystem->onInventoryRestored.Raise(&inventory); });
    return takenAsItStands;
}

bool InventorySaver::ReadRecords(const Value& stored, std::vector<InventoryItemSaveData>& records)
{
    bool allRead = true;
    for (const Value& entry : stored.AsList()) {
        // Only a FormatError costs a single entry; an exception of another kind leaves the method
        // and ends the load.
        try {
            records.push_back(DecodeAs<InventoryItemSaveData>(entry));
        } catch (const FormatError& error) {
            Log::Error(fmt::format("The saved inventory entry {} cannot be read and is left out: {}", WriteJson(entry),
                                   error.what()));
            allRead = false;
        }
    }
    return allRead;
}

bool InventorySaver::BoundAmount(InventoryItemSaveData& record) const
{
    const Item& item = *itemDatabase->GetItem(record.item);
    // A stack holds up to the multiplicity; an entry of an item that takes one entry for each unit holds one.
    const int most = item.Stackable() ? item.Multiplicity() : 1;
    // With a stackable item of multiplicity 10, an amount of 15 becomes 10 and -3 becomes 0. The
    // inner max keeps the upper bound from falling below 0, since std::clamp is undefined when its
    // bounds are crossed.
    const int bounded = std::clamp(record.amount, 0, std::max(most, 0));
    if (bounded == record.amount) {
        return true;
    }
    Log::Warning(fmt::format("The saved amount {} of {} is brought to {}, since an entry holds 0 to {}", record.amount,
                             record.item, bounded, most));
    record.amount = bounded;
    return false;
}

bool InventorySaver::JoinRepeat(InventoryItemSaveData& record, std::vector<InventoryItemSaveData>& known) const
{
    const Item& item = *itemDatabase->GetItem(record.item);
    // An item that does not stack and has a multiplicity of 3 may rightly have several entries of
    // one unit, so its repeated records are all kept. Repeats are joined only where a second entry
    // could not exist.
    const bool takesOneEntry = item.Stackable() || item.Multiplicity() <= 1;
    const auto earlier = std::ranges::find(known, record.item, &InventoryItemSaveData::item);
    if (!takesOneEntry || earlier == known.end()) {
        known.push_back(std::move(record));
        return true;
    }
    // The two amounts are both the child's; together they still fit what one entry holds.
    const int most = item.Stackable() ? item.Multiplicity() : 1;
    // The sum is made in 64 bits so that it cannot overflow before it is capped. For a stackable
    // item with multiplicity 10, 7 and 5 come back as 10; for one that does not stack, 1 and 1
    // come back as 1.
    const int joined =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{earlier->amount} + record.amount, std::max(most, 0)));
    Log::Warning(fmt::format("The saved inventory holds {} twice, with {} and {}, which come back as {}", record.item,
                             earlier->amount, record.amount, joined));
    // Set after the warning, which still has to name the earlier amount.
    earlier->amount = joined;
    return false;
}

bool InventorySaver::IsInItsGrid(const InventoryItemSaveData& record) const
{
    const Inventory& inventory = *inventorySystem->GetInventory();
    const Item* item = itemDatabase->GetItem(record.item);
    if (!inventory.ContainsLayer(item->GetItemType())) {
        return true;  // Restoring it fails, and says why.
    }
    const Vec2i slots = inventory.GetSupportedLayer(item).Slots();
    const Vec2i slot = record.position;
    // Slots count from 0, so a grid of 4 by 3 takes 0,0 up to 3,2, while 4,0 and 0,3 lie outside.
    return slot.x >= 0 && slot.y >= 0 && slot.x < slots.x && slot.y < slots.y;
}

// Takes any Error from the inventory as a refusal, which sends the record to RestoreElsewhere. An
// item whose layer the inventory lacks passes IsInItsGrid and is refused here too.
bool InventorySaver::RestoreInPlace(const InventoryItemSaveData& record)
{
    try {
        inventorySystem->GetInventory()->InitializeItem(itemDatabase->GetItem(record.item), record.position,
                                                        record.amount);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Passes no position, so the record's own slot plays no part. Errors are left to the guard around
// the call in Load, which logs them.
void InventorySaver::RestoreElsewhere(const InventoryItemSaveData& record)
{
    const Asset<Item> item = itemDatabase->GetItem(record.item);
    inventorySystem->GetInventory()->GetSupportedLayer(item).CreateInventoryItem(*item, record.amount);
}

void InventorySaver::CheckInventoyPieceRequirements(
    const std::vector<Castellune::InventoryPieceRequirement>& requiredPieces)
{
    Inventory& inventory = *inventorySystem->GetInventory();
    for (const auto& required : requiredPieces) {
        // With 3 required and 1 held, 2 are added; with 5 held the difference is -2 and nothing
        // happens. The held amount is read anew for each requirement, so two for the same item
        // give the larger amount and not the sum.
        if (const int lacking = required.amount - inventory.GetHeldAmount(required.item); lacking > 0) {
            inventory.AddItem(required.item, lacking);
        }
    }
}

void InventorySaver::OnStart()
{
    Start(AddMandatoryItems());
}

Routine InventorySaver::AddMandatoryItems()
{
    // After the restoring, which clears every amount.
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    for (const Asset<Item>& item : mandatoryItems) {
        // The try stands inside the loop, so that an item that cannot be added is logged and the
        // ones after it still get their turn.
        try {
            if (!inventorySystem->GetInventory()->ContainsItem(item)) {
                inventorySystem->GetInventory()->AddItem(item, 1);
            }
        } catch (const std::exception& error) {
            Log::Exception(Error("MandatoryItem exception for item " + item->name + ": " + error.what()));
        }
    }
}

}  // namespace VEXO
