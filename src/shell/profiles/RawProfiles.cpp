/*
 * Names the stored fields of the profile list, its profiles and their slots, and renders each of
 * these as readable text. Both kinds of list go through one helper, which marks the current place.
 * The manager looks up some fields by these same names while reading a stored list, so the two
 * must agree.
 */
#include "shell/profiles/RawProfiles.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/profiles/DateTime.h"

namespace VEXO {
namespace {

/// " a [b] X X": the taken places, the current one in brackets, and then the free ones.
template <class Entry, class Label>
std::string ListPlaces(const std::vector<Entry>& taken, std::uint32_t current, std::uint32_t places, Label label)
{
    std::string text;
    for (std::size_t index = 0; index < taken.size(); ++index) {
        const std::string name = label(taken[index]);
        // `NoIndex` matches no position here, so nothing is bracketed when none is current.
        text += index == current ? " [" + name + "]" : " " + name;
    }
    // Ids 3 and 5 with current 1 and 4 places give " 3 [5] X X". With more taken than places,
    // nothing is added.
    for (std::size_t index = taken.size(); index < places; ++index) {
        text += " X";
    }
    return text;
}

}  // namespace

void RawSaveSlot::Describe(TypeBuilder<RawSaveSlot>& type)
{
    type.Field("id", &RawSaveSlot::id).Field("ticksAtCreation", &RawSaveSlot::ticksAtCreation);
}

std::string RawSaveSlot::ToString() const
{
    return fmt::format("SaveSlot: {} - {}", id, DateTime{ticksAtCreation}.ToString());
}

void RawProfile::Describe(TypeBuilder<RawProfile>& type)
{
    // Loading refuses an entry without "ticksAtCreation", so a new name for it would leave stored
    // children unread.
    type.Field("name", &RawProfile::name)
        .Field("saveSlots", &RawProfile::saveSlots)
        .Field("current", &RawProfile::current)
        .Field("ticksAtCreation", &RawProfile::ticksAtCreation)
        .Field("nextIdToUse", &RawProfile::nextIdToUse)
        .Field("maxSaveSlot", &RawProfile::maxSaveSlot)
        .Field("assistMode", &RawProfile::assistMode)
        .Field("language", &RawProfile::language)
        .Field("userData", &RawProfile::userData);
}

std::string RawProfile::ToString() const
{
    const std::string slots =
        ListPlaces(saveSlots, current, maxSaveSlot, [](const RawSaveSlot& slot) { return std::to_string(slot.id); });
    return fmt::format("Profile: {}{} - {}", name, slots, DateTime{ticksAtCreation}.ToString());
}

void RawProfiles::Describe(TypeBuilder<RawProfiles>& type)
{
    // "maxProfile" is stored too, but loading replaces it with the configured limit.
    type.Field("profiles", &RawProfiles::profiles)
        .Field("current", &RawProfiles::current)
        .Field("maxProfile", &RawProfiles::maxProfile);
}

std::string RawProfiles::ToString() const
{
    return "ProfileManager:" + ListPlaces(profiles, current, maxProfile, [](const auto& raw) { return raw->name; });
}

}  // namespace VEXO
