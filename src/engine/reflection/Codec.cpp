/*
 * Turns described objects and enumerations into `Value`s and back. `EncodeMembers`,
 * `DecodeMembers` and `CopyFields` work on an instance through its type's members and bracket the
 * work with the type's serialize callbacks. What a link or an unknown name means is left to the
 * `Reader`, whose virtual methods give the default rules. The enumeration helpers all parse the
 * same text of names, through `Enumerators`.
 */
#include "engine/reflection/Codec.h"

#include <fmt/format.h>

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/reflection/Descriptions.h"

namespace engine {
namespace {

// The pointer to member chooses which callback to run. Bases run before the types derived from
// them, each with its own level's address, and levels without a callback are passed over.
void RunCallbacks(Instance instance, std::function<void(void*)> Type::* callback)
{
    ForEachLevel(instance, [callback](Instance level) {
        if (level.type->*callback) {
            (level.type->*callback)(level.address);
        }
    });
}

template <class Visit>
void ForEachField(Instance instance, const Visit& visit)
{
    ForEachLevel(instance, [&visit](Instance level) {
        for (const auto& member : level.type->members) {
            if (member->isField) {
                visit(*member);
            }
        }
    });
}

// A name without a number takes the one after its predecessor's, starting from 0: "A B=5 C" gives
// 0, 5 and 6. Extra spaces are skipped, and `value()` throws when what follows "=" is no integer.
std::vector<std::pair<std::string, std::int64_t>> Enumerators(std::string_view names)
{
    std::vector<std::pair<std::string, std::int64_t>> enumerators;
    std::int64_t next = 0;
    for (const std::string& entry : Split(names, ' ')) {
        if (entry.empty()) {
            continue;
        }
        const auto sides = Split(entry, '=');
        next = sides.size() > 1 ? ParseInteger(sides[1]).value() : next;
        enumerators.emplace_back(sides[0], next++);
    }
    return enumerators;
}

}  // namespace

Object* Reader::ResolveLink(const Value& value, const LinkKind& kind) const
{
    if (const auto* link = value.If<Handle<Object>>()) {
        // A null handle passes without a check, since there is no object whose type could be
        // wrong.
        if (*link && !kind.accepts(**link)) {
            throw FormatError("a " + TypeNameOf(**link) + " is not a " + ReadableName(*kind.info));
        }
        return *link;
    }
    // Empty text means a null link, while a path that loads nothing is an error. One leading "@"
    // is dropped before loading.
    const std::string path = value.AsText();
    if (path.empty()) {
        return nullptr;
    }
    Object* target = GetResources().Load(path.starts_with('@') ? path.substr(1) : path, kind);
    if (target == nullptr) {
        throw FormatError("'" + path + "' names no " + ReadableName(*kind.info));
    }
    return target;
}

void Reader::OnUnknownMember(const Type&, const std::string&) const {}

void Reader::SetMember(Instance owner, const Member& member, const Value& value) const
{
    member.Set(owner, value, *this);
}

Value EncodeMembers(Instance instance)
{
    // Runs before any field is read, so what the callbacks store in the fields is encoded too.
    RunCallbacks(instance, &Type::beforeSerialize);
    Value::Map map;
    ForEachField(instance, [&](const Member& field) { map.emplace_back(field.name, field.Get(instance)); });
    return map;
}

void DecodeMembers(const Value& map, Instance instance, const Reader& reader)
{
    // A name that comes twice is set twice, and the later value stands. If a value throws, the
    // members already set stay set and the after-deserialize callbacks do not run.
    for (const auto& [name, value] : map.AsMap()) {
        if (const Member* member = instance.type->FindMember(name)) {
            reader.SetMember(instance, *member, value);
        } else {
            reader.OnUnknownMember(*instance.type, name);
        }
    }
    RunCallbacks(instance, &Type::afterDeserialize);
}

void CopyFields(Instance from, Instance to, const Reader& reader)
{
    RunCallbacks(from, &Type::beforeSerialize);
    // Each field is read and set before the next one, and `to` gets its callbacks only once all
    // are across.
    ForEachField(from, [&](const Member& field) { field.Set(to, field.Get(from), reader); });
    RunCallbacks(to, &Type::afterDeserialize);
}

std::int64_t detail::CheckRange(std::int64_t number, std::int64_t min, std::int64_t max)
{
    if (number < min || number > max) {
        throw FormatError(fmt::format("{} is not between {} and {}", number, min, max));
    }
    return number;
}

std::int64_t detail::DecodeEnum(const Value& value, std::string_view names, bool flags)
{
    // Entries may be names, numbers or further lists: for A=1 and B=4, [A, B] gives 5, and an
    // empty list gives 0. An enumeration without names cannot tell whether it holds flags, so its
    // lists are accepted.
    if (const auto* list = value.If<Value::List>()) {
        if (!names.empty() && !flags) {
            throw FormatError(fmt::format("a list is read only for flags; write one of: {}", names));
        }
        std::int64_t all = 0;
        for (const Value& flag : *list) {
            all |= DecodeEnum(flag, names, flags);
        }
        return all;
    }
    const auto* text = value.If<std::string>();
    // Text that reads as a number is not looked up among the names; it goes to `AsInteger`, as
    // does any value that is not text.
    if (text == nullptr || ParseInteger(*text)) {
        return value.AsInteger();
    }
    for (const auto& [name, number] : Enumerators(names)) {
        if (name == *text) {
            return number;
        }
    }
    throw FormatError(fmt::format("'{}' is not one of: {}", *text, names));
}

void detail::CheckEnumNumber(std::int64_t number, std::string_view names, bool flags)
{
    if (names.empty()) {
        return;
    }
    std::int64_t covered = 0;
    std::vector<std::string> written;
    for (const auto& [name, named] : Enumerators(names)) {
        if (named == number) {
            return;
        }
        // A flag counts when all of its bits are among those of the number.
        covered |= (named & ~number) == 0 ? named : 0;
        written.push_back(fmt::format("{}={}", name, named));
    }
    // With flags 1, 2 and 4, the number 5 is covered by 1 and 4 and accepted; 9 is covered only as
    // far as 1 and refused. For flags, 0 passes even if no name has it.
    if (flags && covered == number) {
        return;
    }
    throw FormatError(fmt::format("{} is {}: {}", number, flags ? "not made of the flags" : "not the number of any of",
                                  Join(written, " ")));
}

std::string detail::EnumName(std::int64_t value, std::string_view names)
{
    for (const auto& [name, number] : Enumerators(names)) {
        // When several names share a number, the first one listed is given.
        if (number == value) {
            return name;
        }
    }
    return std::to_string(value);
}

}  // namespace engine
