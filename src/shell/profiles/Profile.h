// One child's name and choices, and the keyed records of that child's game.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/serialization/ISerializor.h"
#include "shell/profiles/DateTime.h"
#include "shell/profiles/RawProfiles.h"
#include "shell/storage/IDataStorage.h"

namespace VEXO {

struct ProfileException : Error {
    using Error::Error;
};

class SaveSlot {
public:
    explicit SaveSlot(RawSaveSlot rawData) : rawData(rawData) {}

    std::uint32_t Id() const { return rawData.id; }
    std::int64_t TicksAtCreation() const { return rawData.ticksAtCreation; }
    DateTime CreationDate() const { return {rawData.ticksAtCreation}; }
    std::string ToString() const { return rawData.ToString(); }

private:
    RawSaveSlot rawData;
};

/// Every broken contract throws `ProfileException`. The templates need "engine/reflection/TypeBuilder.h".
class Profile final : public Object {
public:
    /// A record without slots takes back those of its stored records, or is given one. If none is selected, the first
    /// is.
    Profile(Handle<IDataStorage> dataStorage, Handle<ISerializor<std::string>> serializer,
            std::shared_ptr<RawProfile> rawData);

    const std::string& Name() const { return rawData->name; }
    void Rename(std::string newName);
    std::int64_t TicksAtCreation() const { return rawData->ticksAtCreation; }
    DateTime CreationDate() const { return {rawData->ticksAtCreation}; }
    bool AssistMode() const { return rawData->assistMode; }
    void SetAssistMode(bool assistMode);
    /// The name of the interface locale; empty until one is chosen.
    const std::string& Language() const { return rawData->language; }
    void SetLanguage(std::string language);
    std::string ToString() const { return rawData->ToString(); }

    /// Null unless the user data is a `T`. Call `SaveUserData` after changing it.
    template <class T>
    T* GetUserData()
    {
        return rawData->userData.Get<T>();
    }
    template <class T>
    void SetUserData(T userData)
    {
        rawData->userData.Set(std::move(userData));
        SaveUserData();
    }
    void SaveUserData() { OnSaveRequested.Raise(); }

    std::optional<SaveSlot> CurrentSlot() const;
    std::uint32_t CurrentSlotIndex() const { return rawData->current; }
    std::uint32_t MaxSaveSlot() const { return rawData->maxSaveSlot; }
    std::uint32_t SaveSlotCount() const { return static_cast<std::uint32_t>(rawData->saveSlots.size()); }
    bool HaveSaveID(std::uint32_t id) const;
    SaveSlot GetSaveSlotAt(std::uint32_t saveSlotIndex) const;
    /// The new slot is not selected.
    void AddSaveSlot();
    void ChangeSaveSlot(std::uint32_t saveSlotIndex);
    void RemoveSaveSlotAt(std::uint32_t index);
    /// These erase the records and keep the slots.
    void CleanCurrentSaveSlot();
    void CleanAllSaveSlot();

    /// The records of the current slot.
    template <class T>
    void Store(const std::string& key, const T& data)
    {
        dataStorage->SetString(ConstructInternalKey(key), serializer->Serialize(data));
    }
    /// Ask `HasKey` first: a missing record throws, and a damaged one throws `FormatError`.
    template <class T>
    T Read(const std::string& key) const
    {
        return serializer->Deserialize<T>(ReadText(key));
    }
    /// Nothing for a missing record, and nothing for a damaged one, which is logged and copied to a side key.
    template <class T>
    std::optional<T> TryRead(const std::string& key)
    {
        if (!HasKey(key)) {
            return std::nullopt;
        }
        try {
            return Read<T>(key);
        } catch (const std::exception& error) {
            SetDamagedEntryAside(*dataStorage, ConstructInternalKey(key), error);
            return std::nullopt;
        }
    }
    bool HasKey(const std::string& key) const;
    void Erase(const std::string& key);

    /// What the storage keys of that slot's records begin with. No other slot of any profile shares it.
    std::string InternalKeyPrefix(std::uint32_t saveSlotIndex) const;
    /// What the storage keys of every record of the profile created at those ticks begin with.
    static std::string InternalKeyCurrentProfilePart(std::int64_t ticksAtCreation);

    Event<Profile&> OnSaveSlotIndexChanged;
    /// With the slot's index.
    Event<Profile&, int> OnSaveSlotReset;
    Event<> OnSaveRequested;

private:
    /// The identifiers of the slots of which records are stored, in order, whether the record lists them or not.
    std::vector<std::uint32_t> StoredSlotIds() const;
    void TakeBackStoredSlots();
    void ChangeSaveSlotInternal(std::uint32_t saveSlotIndex);
    void CleanSaveSlot(std::uint32_t saveSlotIndex);
    std::string ConstructInternalKey(const std::string& key) const;
    std::string ReadText(const std::string& key) const;

    std::shared_ptr<RawProfile> rawData;
    Handle<IDataStorage> dataStorage;
    Handle<ISerializor<std::string>> serializer;
};

}  // namespace VEXO
