/*
 * Reads a record member by member and turns an exception from one member into a note, so that the
 * members after it are still read. The path grows and shrinks around each call, so a nested member
 * is noted under its full dotted name. Notes pile up for as long as the reader lives.
 */
#include "engine/reflection/SalvagingReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/reflection/Json.h"

namespace engine {

void SalvagingReader::SetMember(Instance owner, const Member& member, const Value& value) const
{
    path.push_back(member.name);
    try {
        Reader::SetMember(owner, member, value);
    } catch (const std::exception& error) {
        setAside.push_back({fmt::format("{}", fmt::join(path, ".")), WriteJson(value), error.what()});
    }
    // Reached after a caught failure too; otherwise the name would stay in the path of every later
    // note.
    path.pop_back();
}

void SalvagingReader::OnUnknownMember(const Type& type, const std::string& name) const
{
    path.push_back(name);
    setAside.push_back({fmt::format("{}", fmt::join(path, ".")), "", "not a member of " + type.name});
    path.pop_back();
}

bool SalvagingReader::WasSetAside(std::string_view name) const
{
    // Compares the whole dotted path, so the bare name of a nested member does not match.
    return std::ranges::any_of(setAside, [name](const SetAside& member) { return member.path == name; });
}

std::string SalvagingReader::Summary() const
{
    std::vector<std::string> notes;
    for (const SetAside& member : setAside) {
        // An empty text is how OnUnknownMember leaves its notes, which have no value to show.
        notes.push_back(member.text.empty() ? fmt::format("{} ({})", member.path, member.why)
                                            : fmt::format("{} {} ({})", member.path, member.text, member.why));
    }
    return fmt::format("{}", fmt::join(notes, "; "));
}

}  // namespace engine
