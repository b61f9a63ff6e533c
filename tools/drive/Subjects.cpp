/*
 * Turns the subjects of a script, such as "scene" or "PATH:Type.member", into reads, writes and
 * calls on the running game. A read tries the fixed words and prefixes first; whatever is left
 * goes to a walk that finds an owner object and follows one member, key or index per step. Writes
 * to members and calls cut off the last name, walk to the object before it and use reflection
 * there. The list of heard sounds is shared by reads and writes, and fills once ListenForSounds
 * has hooked into the audio.
 */
#include "drive/Subjects.h"

#include <fmt/format.h>

#include "drive/Objects.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Text.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Yaml.h"
#include "engine/platform/Device.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scenes/Scenes.h"
#include "engine/storage/Preferences.h"

namespace drive {
namespace {

/// The names of the clips started since the game started or the list was emptied, the latest last.
std::vector<std::string> heardSounds;

// A text equal to the prefix gives an empty string, which still counts as a match; nullopt means
// that the prefix is absent.
std::optional<std::string> After(std::string_view prefix, std::string_view text)
{
    return text.starts_with(prefix) ? std::optional(std::string(text.substr(prefix.size()))) : std::nullopt;
}

/// Whether the type or one of its bases is called so, with or without its namespaces.
bool IsCalled(const Type& type, const std::string& name)
{
    // The separator is part of the compared ending, so "Button" matches "ui::Button" but not
    // "ui::RadioButton".
    return type.name == name || type.name.ends_with("::" + name) || type.name.ends_with("." + name) ||
           std::ranges::any_of(type.bases, [&](const Type::Base& base) { return IsCalled(*base.type, name); });
}

// Takes the list by value because it reorders it.
Object* FindIn(std::vector<Component*> components, const std::string& typeName)
{
    // Active components move to the front and each group keeps its order, so an inactive one is
    // found only when no active one matches.
    std::ranges::stable_partition(components, [](const Component* one) { return one->object().IsActiveInHierarchy(); });
    const auto found =
        std::ranges::find_if(components, [&](Component* one) { return IsCalled(*InstanceOf(*one).type, typeName); });
    return found != components.end() ? *found : nullptr;
}

// A base's name also finds the types derived from it. The order of the registry decides before the
// order of the scenes, and the first type that a container resolves wins.
Object* FindService(const std::string& typeName)
{
    for (const Type* type : TypeRegistry::Global().All()) {
        if (!IsCalled(*type, typeName)) {
            continue;
        }
        for (Scene* scene : GetScenes().WithPersistent()) {
            if (Object* service = scene->GetContainer().TryResolve(*type->info)) {
                return service;
            }
        }
    }
    return nullptr;
}

// An empty type means the object itself, as in "PATH:.member". An empty path, as in
// ":Type.member", searches the components of the scenes and then the services. With both given,
// the type is looked for on the object and below it.
Object& FindOwner(std::string_view path, const std::string& typeName)
{
    if (typeName.empty()) {
        return FindObject(path);
    }
    Object* owner = nullptr;
    if (path.empty()) {
        owner = FindIn(GetScenes().FindAll<Component>(Search::IncludeInactive), typeName);
        owner = owner != nullptr ? owner : FindService(typeName);
    } else {
        FindObject(path);
        for (const SceneObject* object : FindObjects(path)) {
            // Several objects can answer to one path; once one has yielded a match, the rest are
            // not searched.
            owner = owner != nullptr
                        ? owner
                        : FindIn(object->GetComponentsInChildren<Component>(Search::IncludeInactive), typeName);
        }
    }
    if (owner == nullptr) {
        throw Failure(fmt::format("there is no {} in '{}'", typeName, path.empty() ? "any scene" : path));
    }
    return *owner;
}

const Member& MemberOf(Instance owner, const std::string& name)
{
    const Member* member = owner.type->FindMember(name);
    if (member == nullptr) {
        // The names go into the message so that a misspelt step shows its alternatives.
        std::vector<std::string> names;
        std::ranges::transform(owner.type->AllMembers(), std::back_inserter(names), &Member::name);
        throw Failure(fmt::format("{} has no member '{}', only: {}", owner.type->name, name, Join(names, ", ")));
    }
    return *member;
}

Instance TargetOf(const Value& link)
{
    const auto* handle = link.If<Handle<Object>>();
    // Plain values and null links both stop here, before the handle is dereferenced.
    if (handle == nullptr || !*handle) {
        throw Failure(Show(link) + " has no members");
    }
    return InstanceOf(**handle);
}

/// A member of a linked object, an entry of a map or list, or their count. A stored text is read as JSON.
Value Follow(const Value& value, const std::string& step)
{
    // For a member holding the text {"a": 1}, the step "a" gives 1.
    if (const auto* text = value.If<std::string>()) {
        return Follow(ParseJson(*text), step);
    }
    // Entries come before the built-in "count", so a map with a key of that name gives the entry
    // and not its size.
    if (const Value* entry = value.Find(step)) {
        return *entry;
    }
    const auto* list = value.If<Value::List>();
    const auto* map = value.If<Value::Map>();
    if (list == nullptr && map == nullptr) {
        const Instance owner = TargetOf(value);
        return MemberOf(owner, step).Get(owner);
    }
    if (step == "count") {
        return std::int64_t{list != nullptr ? std::ssize(*list) : std::ssize(*map)};
    }
    // Indices start at 0: in a list of three, "2" is the last entry and "3" falls through to the
    // failure.
    if (const auto index = ParseInteger(step); list != nullptr && index && *index >= 0 && *index < std::ssize(*list)) {
        return (*list)[*index];
    }
    throw Failure(fmt::format("there is no '{}' in {}", step, Show(value)));
}

/// Reads "PATH:Type.step.step".
Value ReadMember(std::string_view subject)
{
    const std::size_t colon = subject.find(':');
    if (colon == std::string_view::npos) {
        throw Failure(fmt::format("'{}' is not of the form OBJECT:Type.member", subject));
    }
    // Only the part after the first colon is split, so a path may contain dots.
    // "A/B:Label.style.size" gives Label, style and size: the first picks the owner, the others
    // are followed in turn.
    const auto steps = Split(subject.substr(colon + 1), '.');
    Value value = Handle<Object>(&FindOwner(subject.substr(0, colon), steps.front()));
    for (const std::string& step : std::span(steps).subspan(1)) {
        value = Follow(value, step);
    }
    return value;
}

/// The object whose member or method a subject ends with, and that name.
std::pair<Instance, std::string> SplitLast(std::string_view subject)
{
    // "A/B:Label.style.size" reads "A/B:Label.style" and leaves "size" as the name. Without a dot,
    // npos + 1 wraps to 0 and both halves are the whole subject.
    const std::size_t dot = subject.rfind('.');
    return {TargetOf(ReadMember(subject.substr(0, dot))), std::string(subject.substr(dot + 1))};
}

/// YAML, or "&SUBJECT" for what that subject reads.
Value ParseValue(const std::string& text)
{
    // Any readable form works here, so "&store:KEY" passes on a stored text.
    if (const auto subject = After("&", text)) {
        return ReadSubject(*subject);
    }
    // Only lists, maps and null are parsed; 12 or true is handed on as text.
    return text.starts_with('[') || text.starts_with('{') || text == "null" ? ParseYaml(text, "the value")
                                                                            : Value(text);
}

// A null target fails each cast and ends as "null". An object that is no asset, scene object or
// component shows the name of its type.
std::string ShowLink(const Object* target)
{
    if (const auto* asset = dynamic_cast<const DataAsset*>(target)) {
        return asset->AssetPath().empty() ? asset->name : asset->AssetPath();
    }
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) {
        return object->Path();
    }
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return component->object().Path();
    }
    return target != nullptr ? TypeNameOf(*target) : "null";
}

/// The key itself, or the first stored key with the ending that follows a "*".
std::optional<std::string> FindStoredKey(std::string_view key)
{
    // A lone "*" has an empty ending, which matches the first key.
    for (const auto& [stored, text] : GetPreferences().All()) {
        if (key.starts_with('*') ? stored.ends_with(key.substr(1)) : stored == key) {
            return stored;
        }
    }
    return std::nullopt;
}

}  // namespace

void ListenForSounds()
{
    // Emptied first, so that a new start of the game does not show the sounds of the one before.
    heardSounds.clear();
    GetAudio().onPlayed.Add(nullptr, [](const AudioClip& clip, float) { heardSounds.push_back(clip.name); });
}

// The fixed forms win over objects: "store:Label.text" is read as a stored key, even if an object
// is called store.
Value ReadSubject(std::string_view subject)
{
    if (subject == "scene") {
        return GetScenes().Active().Name();
    }
    if (subject == "heard") {
        Value::List names(heardSounds.begin(), heardSounds.end());
        return names;
    }
    if (subject == "opened") {
        return GetDevice().lastOpenedLink;
    }
    if (const auto name = After("loaded:", subject)) {
        return GetScenes().Find(*name) != nullptr;
    }
    if (const auto path = After("shown:", subject)) {
        return std::ranges::any_of(FindObjects(*path), &SceneObject::IsActiveInHierarchy);
    }
    if (const auto path = After("count:", subject)) {
        // Inactive objects are left out: three matches with one inactive read as 2.
        return std::int64_t{std::ranges::count_if(FindObjects(*path), &SceneObject::IsActiveInHierarchy)};
    }
    if (const auto path = After("tappable:", subject)) {
        return FindTapPoint(*path).has_value();
    }
    if (const auto key = After("store:", subject)) {
        const std::optional<std::string> stored = FindStoredKey(*key);
        // A missing key gives an empty Value instead of a Failure, so a script can read a key that
        // may not be there.
        return stored ? Value(GetPreferences().Get(*stored)) : Value();
    }
    return ReadMember(subject);
}

// Of the fixed forms, "heard" and "store:" are handled here. "scene" and "opened" have no colon,
// so writing them ends in the Failure of ReadMember.
void WriteSubject(std::string_view subject, const std::string& text)
{
    if (subject == "heard") {
        if (text != "[]") {
            throw Failure("heard can only be emptied, with []");
        }
        heardSounds.clear();
        return;
    }
    if (const auto pattern = After("store:", subject)) {
        // An ending names a key that is there; written as it stands, it would make a new key of its own.
        const std::optional<std::string> key =
            pattern->starts_with('*') ? FindStoredKey(*pattern) : std::string(*pattern);
        if (!key) {
            throw Failure(fmt::format("no stored key ends with '{}'", pattern->substr(1)));
        }
        // The text null deletes the key. Any other text is stored unchanged, without ParseValue,
        // so a leading "&" is not followed.
        text == "null" ? GetPreferences().Delete(*key) : GetPreferences().Set(*key, text);
        GetPreferences().Save();
        return;
    }
    const auto [owner, name] = SplitLast(subject);
    MemberOf(owner, name).Set(owner, ParseValue(text));
}

// Arguments are parsed like written values, so "&SUBJECT" can pass a linked object to the method.
Value CallSubject(std::string_view subject, std::span<const std::string> arguments)
{
    const auto [owner, name] = SplitLast(subject);
    const Method* method = owner.type->FindMethod(name);
    if (method == nullptr) {
        throw Failure(fmt::format("{} has no method '{}'", owner.type->name, name));
    }
    std::vector<Value> values;
    std::ranges::transform(arguments, std::back_inserter(values), ParseValue);
    return method->Invoke(owner, values);
}

// Lists and maps are shown recursively, and texts inside them get no quotes.
std::string Show(const Value& value)
{
    std::vector<std::string> parts;
    if (const auto* list = value.If<Value::List>()) {
        std::ranges::transform(*list, std::back_inserter(parts), Show);
        return "[" + Join(parts, ", ") + "]";
    }
    if (const auto* map = value.If<Value::Map>()) {
        for (const auto& [key, entry] : *map) {
            parts.push_back(key + ": " + Show(entry));
        }
        return "{" + Join(parts, ", ") + "}";
    }
    if (const auto* link = value.If<Handle<Object>>()) {
        return ShowLink(*link);
    }
    if (const auto* number = value.If<double>()) {
        // Six significant digits hide rounding noise: 0.1 + 0.2 shows as 0.3, but 1234567.0 as
        // 1.23457e+06.
        return fmt::format("{:g}", *number);
    }
    if (const auto* flag = value.If<bool>()) {
        return *flag ? "true" : "false";
    }
    return value.IsNull() ? "null" : value.AsText();
}

}  // namespace drive
