// The children who play on this device, and which of them is playing now.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/profiles/Profile.h"

namespace VEXO {

/// Stores the whole list whenever something in it changes. Every broken contract throws `ProfileException`.
class ProfileManager final : public Object {
public:
    static void Describe(TypeBuilder<ProfileManager>& type);

    /// Replaces every `Profile`. A damaged list is logged and copied to a side key, and the game starts without one.
    void LoadProfiles(std::uint32_t maxProfile);

    /// Null before loading, and when there are profiles but none is selected. With no profile at all this *creates*
    /// "DefaultProfile", after which the intro is skipped: code that may run that early asks `SelectedProfile`.
    Profile* CurrentProfile();
    /// The current profile if there is one; it never creates any.
    Profile* SelectedProfile() const;
    std::uint32_t CurrentProfileIndex() const { return rawProfiles.current; }
    std::uint32_t ProfileCount() const { return static_cast<std::uint32_t>(profiles.size()); }
    std::uint32_t ProfileSlotAmount() const { return rawProfiles.maxProfile; }
    Profile& operator[](std::uint32_t profileIndex) const;
    /// A snapshot, in index order.
    std::vector<Profile*> Profiles() const;

    /// These two make the new profile current.
    Profile& CreateProfile(const std::string& name, std::uint32_t maxSaveSlot = 1);
    Profile& CreateProfileAt(const std::string& name, std::uint32_t positionIndex, std::uint32_t maxSlot);
    /// With all its records. If it was current, none is.
    void DestroyProfile(std::uint32_t profileIndex);
    void DestroyProfile(const std::string& name);
    void ChangeProfile(std::uint32_t profileIndex);
    void ChangeProfile(const std::string& profileName);
    /// Selects none, without an event and without storing that.
    void NullifyCurrentProfile() { rawProfiles.current = NoIndex; }

    bool Exist(std::uint32_t profileIndex) const { return profileIndex < ProfileCount(); }
    bool Exist(const std::string& profileName) const { return FindProfileIndex(profileName) != NoIndex; }
    bool ExistContainingId(std::uint32_t id) const { return FindProfileIndexBySaveSlotId(id) != NoIndex; }
    /// The first that fits, or `NoIndex`.
    std::uint32_t FindProfileIndex(const std::string& profileName) const;
    std::uint32_t FindProfileIndexBySaveSlotId(std::uint32_t id) const;
    std::string ToString() const { return rawProfiles.ToString(); }
    /// Keeps the stored list beside itself and logs why, before a value of it that the game cannot use is replaced.
    void SetStoredListAside(const std::exception& cause);

    Event<Profile&> OnProfileCreated;
    Event<Profile&> OnProfileDeleted;
    /// With null when a list without a current profile was loaded.
    Event<Profile*> OnProfileChanged;
    Event<Profile&> OnSaveSlotChanged;
    /// With the slot's index.
    Event<Profile&, int> OnSaveSlotReset;

private:
    RawProfiles ReadStoredList();
    /// Throws `FormatError` for an entry that holds no child. What had to be set aside or mended is added to `mended`.
    std::shared_ptr<RawProfile> ReadStoredChild(const Value& entry,
                                                const std::vector<std::shared_ptr<RawProfile>>& others,
                                                std::vector<std::string>& mended);
    std::unique_ptr<Profile> MakeProfile(std::shared_ptr<RawProfile> raw);
    /// Creation ticks that neither a child of `listed` nor any stored record has.
    std::int64_t UnusedCreationTicks(const std::vector<std::shared_ptr<RawProfile>>& listed);
    void Save();

    Handle<IDataStorage> dataStorage;
    Handle<ISerializor<std::string>> serializer;
    bool loaded = false;
    RawProfiles rawProfiles;
    /// Parallel to `rawProfiles.profiles`.
    std::vector<std::unique_ptr<Profile>> profiles;
    std::int64_t lastCreationTicks = 0;
};

}  // namespace VEXO
