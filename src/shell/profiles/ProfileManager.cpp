#include "shell/profiles/ProfileManager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/reflection/SalvagingReader.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {
namespace {

constexpr const char* ProfileManagementKey = "ProfileManagement";

template <class Predicate>
std::uint32_t IndexWhere(const std::vector<std::unique_ptr<Profile>>& profiles, Predicate fits)
{
    const auto found = std::ranges::find_if(profiles, [&](const auto& profile) { return fits(*profile); });
    return found == profiles.end() ? NoIndex : static_cast<std::uint32_t>(found - profiles.begin());
}

}  // namespace

void ProfileManager::Describe(TypeBuilder<ProfileManager>& type)
{
    type.Inject(&ProfileManager::dataStorage)
        .Inject(&ProfileManager::serializer)
        .Property("ProfileCount", &ProfileManager::ProfileCount)
        .Property("CurrentProfileIndex", &ProfileManager::CurrentProfileIndex)
        .Method("CreateProfile", &ProfileManager::CreateProfile);
}

void ProfileManager::LoadProfiles(std::uint32_t maxProfile)
{
    rawProfiles = ReadStoredList();
    rawProfiles.maxProfile = maxProfile;
    loaded = true;
    profiles.clear();
    for (const auto& raw : rawProfiles.profiles) {
        profiles.push_back(MakeProfile(raw));
    }
    if (ProfileCount() > maxProfile) {
        throw ProfileException(fmt::format(
            "Saved Profiles contains more profiles than the maximum allowed. Currently handled {} but {} were "
            "serialized.",
            maxProfile, ProfileCount()));
    }
    // An empty list is not announced: that would take a default profile, and the intro would be skipped.
    if (!profiles.empty()) {
        OnProfileChanged.Raise(SelectedProfile());
    }
}

// Each child's entry, and each member of the list and of a child, is read on its own, so that one that cannot be read
// costs nothing else. Whatever was left out, the list as it was stored is kept beside it.
RawProfiles ProfileManager::ReadStoredList()
{
    if (!dataStorage->HasKey(ProfileManagementKey)) {
        return {};
    }
    try {
        Value stored = serializer->Deserialize<Value>(dataStorage->GetString(ProfileManagementKey));
        const Value entries = std::exchange(stored["profiles"], {});
        const SalvagingReader reader;
        auto list = DecodeAs<RawProfiles>(stored, reader);
        std::vector<std::string> unread;
        std::vector<std::string> mended;
        if (!reader.SetAsideMembers().empty()) {
            mended.push_back("of the list, " + reader.Summary());
        }
        const std::uint32_t current = std::exchange(list.current, NoIndex);
        for (const Value& entry : entries.AsList()) {
            try {
                auto raw = ReadStoredChild(entry, list.profiles, mended);
                if (list.profiles.size() + unread.size() == current) {
                    list.current = static_cast<std::uint32_t>(list.profiles.size());
                }
                list.profiles.push_back(std::move(raw));
            } catch (const FormatError& error) {
                unread.emplace_back(error.what());
            }
        }
        // A selected child that cannot be read leaves none selected, but one that cannot be told plays the first.
        if (reader.WasSetAside("current") && !list.profiles.empty()) {
            list.current = 0;
        }
        if (!unread.empty()) {
            mended.insert(mended.begin(), fmt::format("{} of its children could not be read: {}", unread.size(),
                                                      fmt::join(unread, "; ")));
        }
        if (!mended.empty()) {
            SetDamagedEntryAside(*dataStorage, ProfileManagementKey,
                                 FormatError(fmt::format("{}", fmt::join(mended, "; "))));
        }
        return list;
    } catch (const std::exception& error) {
        SetDamagedEntryAside(*dataStorage, ProfileManagementKey, error);
        return {};
    }
}

std::shared_ptr<RawProfile> ProfileManager::ReadStoredChild(const Value& entry,
                                                            const std::vector<std::shared_ptr<RawProfile>>& others,
                                                            std::vector<std::string>& mended)
{
    // Without its creation time, an entry names no child's records, and two such would share theirs.
    if (entry.Find("ticksAtCreation") == nullptr) {
        throw FormatError("A child's entry has no creation time, which names its records");
    }
    const SalvagingReader reader;
    auto raw = DecodeAs<std::shared_ptr<RawProfile>>(entry, reader);
    if (!reader.SetAsideMembers().empty()) {
        mended.push_back(fmt::format("of {}, {}", raw->name, reader.Summary()));
    }
    // Where its records are kept cannot be told: the child keeps its name and choices, and starts a new game.
    if (reader.WasSetAside("ticksAtCreation")) {
        raw->ticksAtCreation = UnusedCreationTicks(others);
    }
    // Two children with one creation time would share their records, and erasing one would erase both.
    if (std::ranges::any_of(others,
                            [&](const auto& other) { return other->ticksAtCreation == raw->ticksAtCreation; })) {
        throw FormatError(fmt::format("{} was created at the same time as another child", raw->name));
    }
    if (raw->saveSlots.empty()) {
        mended.push_back(fmt::format("{} had no slot", raw->name));
    }
    // Fewer places than slots would leave a slot that no index reaches.
    if (const auto least = std::max(static_cast<std::uint32_t>(raw->saveSlots.size()), 1U); raw->maxSaveSlot < least) {
        mended.push_back(fmt::format("{} had {} places for slots", raw->name, raw->maxSaveSlot));
        raw->maxSaveSlot = least;
    }
    return raw;
}

std::unique_ptr<Profile> ProfileManager::MakeProfile(std::shared_ptr<RawProfile> raw)
{
    auto profile = std::make_unique<Profile>(dataStorage, serializer, std::move(raw));
    profile->OnSaveSlotIndexChanged.Add(this, [this](Profile& changed) {
        Save();
        OnSaveSlotChanged.Raise(changed);
    });
    profile->OnSaveRequested.Add(this, &ProfileManager::Save);
    profile->OnSaveSlotReset.Add(this, [this](Profile& reset, int slot) { OnSaveSlotReset.Raise(reset, slot); });
    return profile;
}

void ProfileManager::SetStoredListAside(const std::exception& cause)
{
    if (dataStorage->HasKey(ProfileManagementKey)) {
        SetDamagedEntryAside(*dataStorage, ProfileManagementKey, cause);
    }
}

void ProfileManager::Save()
{
    dataStorage->SetString(ProfileManagementKey, serializer->Serialize(rawProfiles));
}

Profile* ProfileManager::CurrentProfile()
{
    if (loaded && profiles.empty()) {
        Log::Warning("No profile found, construct Default one");
        CreateProfile("DefaultProfile", 1);
    }
    return SelectedProfile();
}

Profile* ProfileManager::SelectedProfile() const
{
    return Exist(rawProfiles.current) ? profiles[rawProfiles.current].get() : nullptr;
}

Profile& ProfileManager::operator[](std::uint32_t profileIndex) const
{
    if (Exist(profileIndex)) {
        return *profiles[profileIndex];
    }
    const char* fault = profileIndex < ProfileSlotAmount() ? "Trying to ChangeProfile to an empty slot."
                                                           : "Trying to access an out of range slots.";
    throw ProfileException(fmt::format("{} Index requested: {}", fault, profileIndex));
}

std::vector<Profile*> ProfileManager::Profiles() const
{
    std::vector<Profile*> snapshot;
    for (const auto& profile : profiles) {
        snapshot.push_back(profile.get());
    }
    return snapshot;
}

Profile& ProfileManager::CreateProfile(const std::string& name, std::uint32_t maxSaveSlot)
{
    return CreateProfileAt(name, ProfileCount(), maxSaveSlot);
}

Profile& ProfileManager::CreateProfileAt(const std::string& name, std::uint32_t positionIndex, std::uint32_t maxSlot)
{
    if (!loaded) {
        throw ProfileException("The stored profiles must be loaded before one is created.");
    }
    if (positionIndex > ProfileCount() && positionIndex >= ProfileSlotAmount()) {
        throw ProfileException("This profile slot did not exist.");
    }
    if (ProfileCount() >= ProfileSlotAmount()) {
        throw ProfileException("All profile slots are already used.");
    }
    const auto raw = std::make_shared<RawProfile>(
        RawProfile{.name = name, .ticksAtCreation = UnusedCreationTicks(rawProfiles.profiles), .maxSaveSlot = maxSlot});
    const std::uint32_t position = std::min(positionIndex, ProfileCount());
    Profile& profile = **profiles.insert(profiles.begin() + position, MakeProfile(raw));
    rawProfiles.profiles.insert(rawProfiles.profiles.begin() + position, raw);
    if (rawProfiles.current != NoIndex && position <= rawProfiles.current) {
        ++rawProfiles.current;
    }
    OnProfileCreated.Raise(profile);
    ChangeProfile(position);
    return profile;
}

// The clock stands still within a frame and may be set back, but two profiles with equal ticks would share their games.
// The stored records count as well as the list: a damaged list is set aside, and its children's records stay. They are
// read from the store itself, since the index of keys may be damaged along with the list.
std::int64_t ProfileManager::UnusedCreationTicks(const std::vector<std::shared_ptr<RawProfile>>& listed)
{
    const std::vector<std::string> storedKeys = dataStorage->GetStoredKeys();
    const auto taken = [&](std::int64_t ticks) {
        const std::string prefix = Profile::InternalKeyCurrentProfilePart(ticks);
        return std::ranges::any_of(listed, [ticks](const auto& other) { return other->ticksAtCreation == ticks; }) ||
               std::ranges::any_of(storedKeys, [&](const std::string& key) { return key.starts_with(prefix); });
    };
    std::int64_t ticks = std::max(DateTime::Now().ticks, lastCreationTicks + 1);
    while (taken(ticks)) {
        ++ticks;
    }
    return lastCreationTicks = ticks;
}

void ProfileManager::DestroyProfile(std::uint32_t profileIndex)
{
    if (!Exist(profileIndex)) {
        throw ProfileException(
            fmt::format("Trying to destroy an unexisting profile. Index requested: {}", profileIndex));
    }
    if (profileIndex == rawProfiles.current) {
        NullifyCurrentProfile();
    }
    profiles[profileIndex]->CleanAllSaveSlot();
    const std::unique_ptr<Profile> profile = std::move(profiles[profileIndex]);
    profiles.erase(profiles.begin() + profileIndex);
    rawProfiles.profiles.erase(rawProfiles.profiles.begin() + profileIndex);
    // Only now, or those who hear of the reset would find another child current.
    if (rawProfiles.current != NoIndex && profileIndex < rawProfiles.current) {
        --rawProfiles.current;
    }
    OnProfileDeleted.Raise(*profile);
    Save();
}

void ProfileManager::DestroyProfile(const std::string& name)
{
    if (!Exist(name)) {
        throw ProfileException("Trying to destroy an unexisting profile. Name requested: " + name);
    }
    DestroyProfile(FindProfileIndex(name));
}

void ProfileManager::ChangeProfile(std::uint32_t profileIndex)
{
    Profile& profile = (*this)[profileIndex];
    if (profileIndex == rawProfiles.current) {
        return;
    }
    rawProfiles.current = profileIndex;
    OnProfileChanged.Raise(&profile);
    Save();
}

void ProfileManager::ChangeProfile(const std::string& profileName)
{
    if (!Exist(profileName)) {
        throw ProfileException("Trying to ChangeProfile to an unexisting profile. Name requested: " + profileName);
    }
    ChangeProfile(FindProfileIndex(profileName));
}

std::uint32_t ProfileManager::FindProfileIndex(const std::string& profileName) const
{
    return IndexWhere(profiles, [&](const Profile& profile) { return profile.Name() == profileName; });
}

std::uint32_t ProfileManager::FindProfileIndexBySaveSlotId(std::uint32_t id) const
{
    return IndexWhere(profiles, [id](const Profile& profile) { return profile.HaveSaveID(id); });
}

}  // namespace VEXO
