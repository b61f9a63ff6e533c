/*
 * Moves the save record between memory and three kinds of storage: the current profile, an
 * indented JSON file and a preference entry. The profile persister stamps a record with its slot
 * when reading it and compares that stamp before writing, so its check binds only records that it
 * has read itself. The other two write whatever they are given.
 */
#include "shell/saves/SaveSerializers.h"

#include <fstream>

#include "engine/base/Text.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "shell/profiles/ProfileManager.h"

namespace VEXO {

void SaveSerializer::Describe(TypeBuilder<SaveSerializer>& type)
{
    type.Base<Component>()
        .Inject(&SaveSerializer::profileManager)
        .Field("saveKey", &SaveSerializer::saveKey)
        .Method("Remove", &SaveSerializer::Remove);
}

Profile& SaveSerializer::CurrentProfile() const
{
    Profile* profile = profileManager->CurrentProfile();
    if (profile == nullptr) {
        throw ProfileException("There is no current profile to keep the save.");
    }
    return *profile;
}

std::string SaveSerializer::CurrentSource() const
{
    const Profile* profile = profileManager->SelectedProfile();
    if (profile == nullptr || !profile->CurrentSlot()) {
        return {};
    }
    // The number of resets is appended to the slot's prefix: a prefix "p" gives "p0" at first and
    // "p1" after one reset, so a record stamped "p0" no longer matches.
    const std::string slot = profile->InternalKeyPrefix(profile->CurrentSlotIndex());
    return slot + std::to_string(resetCounts.contains(slot) ? resetCounts.at(slot) : 0);
}

bool SaveSerializer::MayWrite(const Save& save) const
{
    // A record without a source belongs to no slot yet and passes; this is how a newly made empty
    // record can replace the stored one.
    if (save.source.empty() || save.source == CurrentSource()) {
        return true;
    }
    Log::Warning("Save skipped: the running game belongs to another profile or slot, or to one that has been reset");
    return false;
}

void SaveSerializer::Serialize(const Save& save)
{
    // Asked here again because not every caller asks first: `SaveSystem::ClearPersistentSave`, for
    // one, goes straight to this method.
    if (MayWrite(save)) {
        CurrentProfile().Store(saveKey, save);
        Log::Info("Save succesfully in current profile with key " + saveKey);
    }
}

Save SaveSerializer::Deserialize()
{
    profileManager->OnSaveSlotReset.AddOnce(this, [this](Profile& profile, int slotIndex) {
        ++resetCounts[profile.InternalKeyPrefix(static_cast<std::uint32_t>(slotIndex))];
    });
    Save save = CurrentProfile().TryRead<Save>(saveKey).value_or(Save());
    // The stamp is also put on the empty record that stands in for a missing one, so a new game is
    // bound to its slot from the start.
    save.source = CurrentSource();
    return save;
}

void SaveSerializer::Remove()
{
    // Stores directly, without `MayWrite`, so the slot is emptied whichever slot the running game
    // came from.
    CurrentProfile().Store(saveKey, Save());
}

void SaveDebugSerializer::Describe(TypeBuilder<SaveDebugSerializer>& type)
{
    type.Base<Component>().Field("saveAssetPath", &SaveDebugSerializer::saveAssetPath);
}

std::filesystem::path SaveDebugSerializer::SavePath() const
{
    return ReplaceAll(Runtime::Current().Options().dataFolder.string(), "Assets", "") + "/" + saveAssetPath;
}

void SaveDebugSerializer::Serialize(const Save& save)
{
    std::ofstream file(SavePath(), std::ios::binary);
    // The flush is part of the condition, so that a failure that shows only when the buffer is
    // written out still throws instead of being logged as a success.
    if (!(file << ToJson(save, JsonLayout::Indented) << std::flush)) {
        throw Error("Cannot write " + SavePath().string());
    }
    Log::Info("Save succesfully in " + saveAssetPath);
}

Save SaveDebugSerializer::Deserialize()
{
    const std::optional<std::string> text = ReadFile(SavePath());
    if (!text) {
        throw Error("Cannot read " + SavePath().string());
    }
    if (text->empty()) {
        throw InvalidOperationError("The save is empty");
    }
    return FromJson<Save>(*text);
}

void SaveTestSerializer::Describe(TypeBuilder<SaveTestSerializer>& type)
{
    type.Base<Component>()
        .Inject(&SaveTestSerializer::serializor)
        .Field("saveKey", &SaveTestSerializer::saveKey)
        .Method("Remove", &SaveTestSerializer::Remove);
}

void SaveTestSerializer::Serialize(const Save& save)
{
    GetPreferences().Set(saveKey, serializor->Serialize(save));
    Log::Info("Save succesfully in the preferences with key " + saveKey);
}

Save SaveTestSerializer::Deserialize()
{
    const std::string text = GetPreferences().Get(saveKey);
    return text.empty() ? Save() : serializor->Deserialize<Save>(text);
}

void SaveTestSerializer::Remove()
{
    GetPreferences().Set(saveKey, {});
}

}  // namespace VEXO
