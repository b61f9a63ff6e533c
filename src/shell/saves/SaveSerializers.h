// The persisters of the save record.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/serialization/ISerializor.h"
#include "shell/saves/Save.h"

namespace VEXO {

class Profile;
class ProfileManager;

/// Keeps the record in the current profile's current slot. A record is only ever written back to the slot that it was
/// read from, and not once that slot has been reset.
class SaveSerializer final : public Component, public ISaveSerializer {
public:
    static void Describe(TypeBuilder<SaveSerializer>& type);

    void Serialize(const Save& save) override;
    /// A damaged record is logged and copied to a side key, and reads as an empty one.
    Save Deserialize() override;
    bool MayWrite(const Save& save) const override;
    /// Leaves an empty record in the slot.
    void Remove();

private:
    Profile& CurrentProfile() const;
    /// Names the current slot as it is since its latest reset.
    std::string CurrentSource() const;

    Handle<ProfileManager> profileManager;
    std::string saveKey = "save";
    /// By the slots' key prefixes.
    std::map<std::string, int> resetCounts;
};

/// Keeps the record in a readable file, for work on a desktop.
class SaveDebugSerializer final : public Component, public ISaveSerializer {
public:
    static void Describe(TypeBuilder<SaveDebugSerializer>& type);

    void Serialize(const Save& save) override;
    /// Throws for a file that is missing, empty or damaged.
    Save Deserialize() override;

    const std::string& SaveAssetPath() const { return saveAssetPath; }
    std::filesystem::path SavePath() const;

private:
    std::string saveAssetPath;
};

/// Keeps the record in a plain preference entry, outside the prefixed store.
class SaveTestSerializer final : public Component, public ISaveSerializer {
public:
    static void Describe(TypeBuilder<SaveTestSerializer>& type);

    void Serialize(const Save& save) override;
    Save Deserialize() override;
    void Remove();

private:
    Handle<ISerializor<std::string>> serializor;
    std::string saveKey;
};

}  // namespace VEXO
