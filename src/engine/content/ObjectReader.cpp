/*
 * Resolves the links in a component's fields to objects and components of the same file.
 * ResolveLink splits the text into a path and an optional component key, FindObject follows the
 * path, and NamedComponent or PartThatFits picks the part. A link that finds nothing fitting here
 * goes on to ContentReader.
 */
#include "engine/content/ObjectReader.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/objects/Component.h"
#include "engine/reflection/Descriptions.h"

namespace engine {
namespace {

Component* NamedComponent(SceneObject& object, const ComponentKey& key)
{
    int seen = 0;
    for (const auto& component : object.Components()) {
        const Type* type = TryInstanceOf(*component).type;
        // The count goes up last, so only components of the right type are counted; ordinals start
        // at 1.
        if (type != nullptr && type->Is(*key.type) && ++seen == key.ordinal) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace

ComponentKey::ComponentKey(std::string_view text) : type(&RegisteredType(text.substr(0, text.find('#'))))
{
    if (const auto mark = text.find('#'); mark != std::string_view::npos) {
        ordinal = DecodeAs<int>(std::string(text.substr(mark + 1)));
    }
}

Object* ObjectReader::ResolveLink(const Value& value, const LinkKind& kind) const
{
    const auto* text = value.If<std::string>();
    if (text == nullptr || text->empty() || text->starts_with('@')) {
        return ContentReader::ResolveLink(value, kind);
    }
    // The last colon divides the text: "Door/Hinge:Saver" is the object "Door/Hinge" and the key
    // "Saver". Without one, npos makes the whole text the path.
    const auto colon = text->rfind(':');
    if (SceneObject* object = FindObject(std::string_view(*text).substr(0, colon))) {
        Object* target = colon == std::string::npos ? PartThatFits(*object, kind)
                                                    : NamedComponent(*object, ComponentKey(text->substr(colon + 1)));
        if (target != nullptr && kind.accepts(*target)) {
            return target;
        }
    }
    return ContentReader::ResolveLink(value, kind);
}

SceneObject* ObjectReader::FindObject(std::string_view path) const
{
    if (!path.starts_with("//")) {
        // One slash starts at the file's root, none at the object being read, and two search the
        // whole file by name.
        return path.starts_with('/') ? root.Find(path) : holder.Find(path);
    }
    path.remove_prefix(2);
    const std::string_view name = path.substr(0, path.find('/'));
    SceneObject* found = nullptr;
    for (SceneObject* object : objects) {
        // The exchange keeps this match and gives back the one before, so a second object of the
        // same name throws instead of being chosen silently.
        if (object->name == name && std::exchange(found, object) != nullptr) {
            throw FormatError(fmt::format("several objects are named '{}'", name));
        }
    }
    // For "//Door/Hinge" the name is "Door", and Find gets "/Hinge".
    return found != nullptr ? found->Find(path.substr(name.size())) : nullptr;
}

Object* PartThatFits(SceneObject& object, const LinkKind& kind)
{
    if (kind.accepts(object)) {
        return &object;
    }
    for (const auto& component : object.Components()) {
        if (kind.accepts(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

}  // namespace engine
