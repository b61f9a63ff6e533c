/*
 * Adds to Reader the strictness that content files need, and places every fault. SetMember runs
 * each member through At, which turns an exception into a ContentError with the value's origin; an
 * error already placed deeper down passes through unchanged, so the innermost place is the one
 * reported.
 */
#include "engine/content/ContentReader.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

Object* ContentReader::ResolveLink(const Value& value, const LinkKind& kind) const
{
    if (value.If<Value::Map>() != nullptr) {
        // Resources makes and owns the asset; its handle then takes the same way as any other
        // link.
        return Reader::ResolveLink(Handle<Object>(&GetResources().CreateFrom(value, *this)), kind);
    }
    return Reader::ResolveLink(value, kind);
}

void ContentReader::OnUnknownMember(const Type& type, const std::string& name) const
{
    std::vector<std::string> known;
    for (const Member* member : type.AllMembers()) {
        if (member->isWritable) {
            known.push_back(member->name);
        }
    }
    throw FormatError(fmt::format("{} has no field '{}'; it has: {}", type.name, name, Join(known, ", ")));
}

void ContentReader::SetMember(Instance owner, const Member& member, const Value& value) const
{
    At(value, member.name, [&] { member.Set(owner, value, *this); });
}

void ContentReader::Fail(const Value& value, std::string_view what, std::string_view problem) const
{
    throw ContentError(
        fmt::format("{}: in {}: {}{}{}", value.origin.ToString(), Subject(), what, what.empty() ? "" : ": ", problem));
}

Object* AssetReader::ResolveLink(const Value& value, const LinkKind& kind) const
{
    if (const auto* text = value.If<std::string>(); text != nullptr && text->starts_with("./")) {
        // In the asset "Sounds/Door", "./Creak" becomes "Sounds/Creak". For a path without a
        // slash, npos + 1 wraps to 0 and the prefix is empty.
        return Reader::ResolveLink(path.substr(0, path.rfind('/') + 1) + text->substr(2), kind);
    }
    return ContentReader::ResolveLink(value, kind);
}

const Type& RegisteredType(std::string_view name)
{
    const Type* type = TypeRegistry::Global().Find(name);
    if (type == nullptr) {
        throw FormatError(fmt::format("unknown type '{}'", name));
    }
    return *type;
}

}  // namespace engine
