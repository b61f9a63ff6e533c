/*
 * Manages a profile's save slots and the records stored under them. Construction ends with a slot
 * selected; removing the selected slot leaves none until ChangeSaveSlot is called. Records go
 * straight to the data storage under a key made of the profile's creation ticks, the slot's
 * identifier and the caller's key, so reading and writing act on the selected slot. Names, choices
 * and the slot list live in the shared RawProfile, and changes to them raise OnSaveRequested,
 * which leaves the saving to subscribers.
 */
#include "shell/profiles/Profile.h"

#include "engine/base/Text.h"

namespace VEXO {

Profile::Profile(Handle<IDataStorage> dataStorage, Handle<ISerializor<std::string>> serializer,
                 std::shared_ptr<RawProfile> rawData)
    : rawData(std::move(rawData)), dataStorage(std::move(dataStorage)), serializer(std::move(serializer))
{
    // Recovery must come before a new slot is made: AddSaveSlot passes over stored identifiers, so
    // the old records would stay out of reach.
    if (SaveSlotCount() == 0) {
        TakeBackStoredSlots();
    }
    if (SaveSlotCount() == 0) {
        AddSaveSlot();
    }
    // A child with no slot selected could store nothing, and would play no game.
    if (!CurrentSlot()) {
        ChangeSaveSlot(0);
    }
}

// For ticks 638 the prefix is "Profile.638.", so the key "Profile.638.7.score" leaves "7.score"
// and gives 7. Keys whose part is not a number, or does not fit 32 unsigned bits, are passed over.
// A slot usually has many records, hence the test for duplicates, and AddSaveSlot relies on the
// sorted order for its binary search.
std::vector<std::uint32_t> Profile::StoredSlotIds() const
{
    const std::string prefix = InternalKeyCurrentProfilePart(rawData->ticksAtCreation);
    std::vector<std::uint32_t> ids;
    for (const std::string& key : dataStorage->GetStoredKeys()) {
        const auto id = key.starts_with(prefix) ? ParseInteger(Split(key.substr(prefix.size()), '.')[0]) : std::nullopt;
        if (id && std::in_range<std::uint32_t>(*id) && std::ranges::find(ids, *id) == ids.end()) {
            ids.push_back(static_cast<std::uint32_t>(*id));
        }
    }
    std::ranges::sort(ids);
    return ids;
}

// The list of slots was lost, but the slots' records were not: they are the child's game.
void Profile::TakeBackStoredSlots()
{
    for (const std::uint32_t id : StoredSlotIds()) {
        if (SaveSlotCount() < MaxSaveSlot()) {
            rawData->saveSlots.push_back({id, DateTime::Now().ticks});
            // Keeps the next identifier above every one taken back: with 2 and 5 stored and 1 as
            // the next, it becomes 3 and then 6.
            rawData->nextIdToUse = std::max(rawData->nextIdToUse, id + 1);
            Log::Warning(fmt::format("The stored records of slot {} were taken back into {}", id, ToString()));
        }
    }
}

void Profile::Rename(std::string newName)
{
    rawData->name = std::move(newName);
    OnSaveRequested.Raise();
}

void Profile::SetAssistMode(bool assistMode)
{
    rawData->assistMode = assistMode;
    OnSaveRequested.Raise();
}

void Profile::SetLanguage(std::string language)
{
    rawData->language = std::move(language);
    OnSaveRequested.Raise();
}

std::optional<SaveSlot> Profile::CurrentSlot() const
{
    // Covers both NoIndex and a stored index that lies past the end of the list.
    if (rawData->current >= SaveSlotCount()) {
        return std::nullopt;
    }
    return SaveSlot(rawData->saveSlots[rawData->current]);
}

bool Profile::HaveSaveID(std::uint32_t id) const
{
    return std::ranges::find(rawData->saveSlots, id, &RawSaveSlot::id) != rawData->saveSlots.end();
}

SaveSlot Profile::GetSaveSlotAt(std::uint32_t saveSlotIndex) const
{
    if (saveSlotIndex >= MaxSaveSlot()) {
        throw ProfileException(fmt::format(
            "Trying to access a save slot to a profile that is above the maximum authorised. Index: {} Profile: {}",
            saveSlotIndex, ToString()));
    }
    if (saveSlotIndex >= SaveSlotCount()) {
        throw ProfileException(fmt::format("Trying to access a save slot that is empty. Index: {} Profile: {}",
                                           saveSlotIndex, ToString()));
    }
    return SaveSlot(rawData->saveSlots[saveSlotIndex]);
}

void Profile::AddSaveSlot()
{
    if (SaveSlotCount() >= MaxSaveSlot()) {
        throw ProfileException("Trying to add a save slot to a profile that is above the maximum. Profile: " +
                               ToString());
    }
    // A stored next identifier may be damaged, or have come round past the largest: a slot that shared another's
    // identifier would share its records, and one that took a removed slot's would bring back what is left of them.
    const std::vector<std::uint32_t> stored = StoredSlotIds();
    std::uint32_t id = rawData->nextIdToUse;
    // If the next identifier is 3, slot 3 is listed and records of 4 are stored, the new slot gets
    // 5 and the next becomes 6. Unsigned overflow wraps to 0, so the search goes on from there.
    while (HaveSaveID(id) || std::ranges::binary_search(stored, id)) {
        ++id;
    }
    rawData->nextIdToUse = id + 1;
    rawData->saveSlots.push_back({id, DateTime::Now().ticks});
    OnSaveRequested.Raise();
}

void Profile::ChangeSaveSlot(std::uint32_t saveSlotIndex)
{
    // Throws for an index without a slot.
    GetSaveSlotAt(saveSlotIndex);
    ChangeSaveSlotInternal(saveSlotIndex);
}

void Profile::ChangeSaveSlotInternal(std::uint32_t saveSlotIndex)
{
    rawData->current = saveSlotIndex;
    OnSaveSlotIndexChanged.Raise(*this);
}

void Profile::RemoveSaveSlotAt(std::uint32_t index)
{
    if (index >= SaveSlotCount()) {
        throw ArgumentOutOfRangeError(fmt::format("There is no save slot {} in {}", index, ToString()));
    }
    // The selection is dropped first, so listeners to the reset never see the doomed slot as
    // current. The records are cleaned before the erase, because their prefix is looked up by the
    // slot's index.
    if (index == rawData->current) {
        ChangeSaveSlotInternal(NoIndex);
    }
    CleanSaveSlot(index);
    rawData->saveSlots.erase(rawData->saveSlots.begin() + index);
    // Only now, or those who hear of the reset would find another slot current.
    if (rawData->current != NoIndex && index < rawData->current) {
        // With three slots, the last selected and the first removed, the selection moves from 2 to
        // 1 and stays on the same slot.
        --rawData->current;
    }
    OnSaveRequested.Raise();
}

void Profile::CleanCurrentSaveSlot()
{
    if (!CurrentSlot()) {
        Log::Error("Trying to clean empty save slot. Nothing to do...");
        return;
    }
    CleanSaveSlot(rawData->current);
}

void Profile::CleanAllSaveSlot()
{
    for (std::uint32_t index = 0; index < SaveSlotCount(); ++index) {
        CleanSaveSlot(index);
    }
}

void Profile::CleanSaveSlot(std::uint32_t saveSlotIndex)
{
    // The prefix ends in a dot, so cleaning slot 1 leaves the records of slot 12 alone.
    const std::string prefix = InternalKeyPrefix(saveSlotIndex);
    // What is stored, not what the index of keys lists, which may have lost some of the slot's records.
    for (const std::string& key : dataStorage->GetStoredKeys()) {
        if (key.starts_with(prefix)) {
            dataStorage->DeleteKey(key);
        }
    }
    OnSaveSlotReset.Raise(*this, static_cast<int>(saveSlotIndex));
}

// Throws, rather than returning false, when no slot is selected, since no key can be built then;
// Erase, ReadText and TryRead share this.
bool Profile::HasKey(const std::string& key) const
{
    return dataStorage->HasKey(ConstructInternalKey(key));
}

void Profile::Erase(const std::string& key)
{
    const std::string storageKey = ConstructInternalKey(key);
    if (!dataStorage->HasKey(storageKey)) {
        throw ProfileException("Trying to erase unstored data. Key requested: " + storageKey);
    }
    dataStorage->DeleteKey(storageKey);
}

std::string Profile::ReadText(const std::string& key) const
{
    if (!HasKey(key)) {
        throw ProfileException("Request an unstored data. Key requested: " + key + ". Current profile: " + ToString());
    }
    return dataStorage->GetString(ConstructInternalKey(key));
}

// The key holds the slot's identifier, not its index, so records stay with their slot when a
// removal shifts the indexes. An index past the end makes at() throw.
std::string Profile::InternalKeyPrefix(std::uint32_t saveSlotIndex) const
{
    return fmt::format("{}{}.", InternalKeyCurrentProfilePart(rawData->ticksAtCreation),
                       rawData->saveSlots.at(saveSlotIndex).id);
}

std::string Profile::InternalKeyCurrentProfilePart(std::int64_t ticksAtCreation)
{
    return fmt::format("Profile.{}.", ticksAtCreation);
}

std::string Profile::ConstructInternalKey(const std::string& key) const
{
    if (!CurrentSlot()) {
        throw ProfileException("Cannot construct Key. CurrentSlot is not valid. CurrentProfile: " + ToString());
    }
    return InternalKeyPrefix(rawData->current) + key;
}

}  // namespace VEXO
