// Keeps members of a scene object's components in the save:
//
//     Saver: { saveGuid: beach0-door, savedFields: [BoardDoor.open], savePolicy: [OnRequest, OnDestroy] }
//
// A saver without an identifier does nothing, so a template can list the fields and leave that to the placed copy.
#pragma once

#include <string>
#include <vector>

#include "engine/reflection/Json.h"
#include "shell/saves/ISaveCallbackReceiver.h"
#include "shell/saves/ISaver.h"
#include "shell/saves/SaveableField.h"

namespace VEXO {

class SaveSystem;

/// Joins the save system when it is first enabled, stays while it is disabled, and leaves when it is destroyed.
class SaverBase : public Component, public ISaver {
public:
    /// After the save system and before ordinary components, which so find their saved values in `OnCreated`.
    static constexpr int CreationOrder = -100;

    static void Describe(TypeBuilder<SaverBase>& type);

    SaverBase() { creationOrder = CreationOrder; }

    bool Initialized() const override { return initialized && !saveGuid.empty(); }
    const std::string& SaveGuid() const override { return saveGuid; }
    float SaveTime() const override { return saveTime; }
    float LoadTime() const override { return loadTime; }
    std::int64_t SaveFrame() const override { return saveFrame; }
    std::int64_t LoadFrame() const override { return loadFrame; }
    bool SaveActiveSelf() const override { return saveActiveSelf; }
    LoadPolicy GetLoadPolicy() const override { return loadPolicy; }
    SavePolicy GetSavePolicy() const override { return savePolicy; }

    /// What matches a stored entry to a saved field.
    static std::string GetSaveableFieldId(const std::string& componentType, const std::string& fieldName);
    static std::string GetSaveableFieldId(const SaveableField& field);
    static std::string GetSaveableFieldId(const SaveDataField& fieldData);

    /// Once created, any component of the same type counts.
    bool ContainsField(const Component& component, const std::string& field) const;
    bool ContainsField(const std::string& componentType, const std::string& field) const;
    /// Null when that very component has no such entry.
    const SaveableField* GetField(const Component& component, const std::string& field) const;
    const SaveableField& GetFieldAt(std::size_t index) const { return savedFields.at(index); }

protected:
    void OnAllLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Capture(SaveData& record);
    /// A value that cannot be restored is logged and skipped. False when one of them could not be read, also when a
    /// property took false or 0 for it.
    bool Restore(const SaveData& record);

private:
    /// False for a mere copy of the saver that holds the identifier.
    bool HoldsItsEntry() const;
    const SaveableField* FindField(const std::string& fieldId) const;

    Handle<SaveSystem> saveSystem;
    bool initialized = true;
    std::string saveVersion = "0.0.0";
    std::string saveGuid;
    /// For a template with several savers: this one's identifier is that saver's followed by its own object's name.
    Handle<SaverBase> saveGuidFrom;
    bool saveActiveSelf = false;
    LoadPolicy loadPolicy = LoadPolicy::OnRequest;
    SavePolicy savePolicy = SavePolicy::OnRequest;
    std::vector<SaveableField> savedFields;
    float saveTime = 0.0F;
    float loadTime = 0.0F;
    std::int64_t saveFrame = -1;
    std::int64_t loadFrame = -1;
};

/// The base of a saver with a record of its own: override `Save` to fill `saveData` before calling this one, and `Load`
/// to read it after. Its description starts with `type.Base<SaverBase>()`, and its source includes "TypeBuilder.h".
template <std::derived_from<SaveData> Record>
class TypedSaver : public SaverBase {
public:
    std::string Save() override
    {
        Capture(saveData);
        return ToJson(saveData);
    }
    bool Load(const std::string& saveDataString) override { return LoadStored(ParseJson(saveDataString)); }

protected:
    /// For a saver that reads a part of the stored value itself, and takes that part out first.
    bool LoadStored(const Value& stored)
    {
        saveData = DecodeAs<Record>(stored);
        return Restore(saveData);
    }

    Record saveData;
};

extern template class TypedSaver<SaveData>;

class Saver final : public TypedSaver<SaveData> {
public:
    static void Describe(TypeBuilder<Saver>& type);
};

}  // namespace VEXO
