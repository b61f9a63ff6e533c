/*
 * Finds the member that a record names, by reflection, and reads or writes the localized value
 * through it. Resolve does the lookup and sets the owner, the member and the two flags together;
 * the accessors then depend on that state. InitializeHierarchy resolves a record and goes on into
 * the objects its member holds, whose own records are handled the same way. A failed lookup stays
 * silent in Resolve and becomes an error in InitializeHierarchy or on access.
 */
#include "localization/fields/LocalizedField.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/reflection/TypeUtils.h"
#include "engine/reflection/TypeBuilder.h"
#include "localization/system/DorivaridazurUtils.h"

namespace VEXO {

namespace {

// Gives null for a value that is not an object link, such as a string, and for an object that is
// not localizable.
ILocalizable* AsLocalizable(const Value& value)
{
    const auto* link = value.If<Handle<Object>>();
    return link != nullptr ? link->As<ILocalizable>() : nullptr;
}

// Names an object in error messages: a data asset by its own name, anything else by its type.
std::string TextOf(const Object& object)
{
    const auto* asset = dynamic_cast<const DataAsset*>(&object);
    return asset != nullptr ? asset->name : TypeNameOf(object);
}

}  // namespace

void LocalizedMember::Describe(TypeBuilder<LocalizedMember>& type)
{
    // Just the name and key are described; the owner, the member and the flags come from Resolve
    // at run time.
    type.Field("name", &LocalizedMember::name).Field("key", &LocalizedMember::key);
}

LocalizedMember::LocalizedMember(std::string name, std::string key) : name(std::move(name)), key(std::move(key)) {}

LocalizedFieldMemberType LocalizedMember::MemberType() const
{
    if (member == nullptr) {
        return LocalizedFieldMemberType::None;
    }
    return member->isField ? LocalizedFieldMemberType::Field : LocalizedFieldMemberType::Property;
}

const std::type_info* LocalizedMember::FieldType() const
{
    return member != nullptr ? member->valueType : nullptr;
}

const Member* LocalizedMember::FieldInfo() const
{
    return MemberType() == LocalizedFieldMemberType::Field ? member : nullptr;
}

const Member* LocalizedMember::PropertyInfo() const
{
    return MemberType() == LocalizedFieldMemberType::Property ? member : nullptr;
}

Value LocalizedMember::GetValue() const
{
    // Must come first: it throws for an unresolved record, where the next line would dereference a
    // null member.
    const Instance instance = ResolvedOwner();
    return member->Get(instance);
}

void LocalizedMember::SetValue(const Value& value) const
{
    const Instance instance = ResolvedOwner();
    member->Set(instance, value);
}

ILocalizable* LocalizedMember::LocalizableValue() const
{
    return AsLocalizable(GetValue());
}

// Returns an empty list for a plain member. An unresolved record does too, without throwing,
// because both flags then have their defaults and GetValue is not reached.
std::vector<ILocalizable*> LocalizedMember::NestedLocalizables() const
{
    std::vector<ILocalizable*> nested;
    if (isEnumerable) {
        const Value list = GetValue();
        std::ranges::transform(list.AsList(), std::back_inserter(nested), AsLocalizable);
    } else if (localizableType == LocalizableType::Custom) {
        nested.push_back(LocalizableValue());
    }
    // Empty links and entries that are not localizable arrive as null and are dropped, so callers
    // can dereference each result.
    std::erase(nested, nullptr);
    return nested;
}

void LocalizedMember::Resolve(Object* object, Lookup lookup)
{
    owner = object;
    // Cleared first, so a failed lookup, or a null object, leaves the record uninitialized and not
    // tied to an earlier member.
    member = nullptr;
    if (object != nullptr) {
        const Type& type = *InstanceOf(*object).type;
        const LookupFlags flags = LookupFlags::Instance | LookupFlags::Public | LookupFlags::NonPublic;
        const bool climbs = lookup == Lookup::OwnAndBaseClass;
        // Fields are tried before properties, so a field wins if both bear the name. Non-public
        // members are found too, and base classes are searched only with OwnAndBaseClass.
        member = TypeUtils::GetField(type, name, flags, climbs, type.BaseClass());
        if (member == nullptr) {
            member = TypeUtils::GetProperty(type, name, flags, climbs, type.BaseClass());
        }
    }
    // The two flags never hold together. A string gives BuiltIn and false, a link to a localizable
    // object gives Custom and false, and a list of such links gives BuiltIn and true, so test
    // IsEnumerable before relying on the mode.
    const bool nests = member != nullptr && Dorivaridazur::DorivaridazurUtils::LinksToLocalizable(*member);
    isEnumerable = nests && member->isList;
    localizableType = nests && !isEnumerable ? LocalizableType::Custom : LocalizableType::BuiltIn;
}

// Recurses through InitializeHierarchy and ends at members that hold no localizable object.
void LocalizedMember::InitializeNested(const std::optional<std::string>& path) const
{
    for (ILocalizable* nested : NestedLocalizables()) {
        int position = 0;
        for (LocalizedField& field : nested->LocalizedFields()) {
            std::optional<std::string> childPath;
            // Without a path the nested records get none either, and their errors name the field
            // and its object instead.
            if (path && !path->empty()) {
                childPath = *path + name + "." + field.Name() + (isEnumerable ? fmt::format(".[{}].", position) : "");
            }
            field.InitializeHierarchy(*nested, childPath);
            ++position;
        }
    }
}

Instance LocalizedMember::ResolvedOwner() const
{
    // Resolve finds a member only on a non-null object, so this test also covers a record that was
    // never given an owner.
    if (member == nullptr) {
        throw InvalidOperationError("Impossible to set a value: the field was not properly initialized");
    }
    return InstanceOf(*owner);
}

void LocalizedField::Describe(TypeBuilder<LocalizedField>& type)
{
    type.Base<LocalizedMember>();
}

LocalizedField::LocalizedField(ILocalizable& container, std::string name, std::string key)
    : LocalizedMember(std::move(name), std::move(key))
{
    // A name that matches no member does not throw here; IsInitialized() stays false and
    // InitializeHierarchy can try again.
    InitializeSelf(container);
}

void LocalizedField::InitializeSelf(ILocalizable& container)
{
    // A container that is not also an Object makes this cast throw std::bad_cast.
    Resolve(&dynamic_cast<Object&>(container), Lookup::OwnAndBaseClass);
}

void LocalizedField::InitializeHierarchy(ILocalizable& container, const std::optional<std::string>& path)
{
    if (!IsInitialized()) {
        InitializeSelf(container);
    }
    // Tested again after the attempt above. That attempt has set the owner even if it found no
    // member, so the message can name the object.
    if (!IsInitialized()) {
        throw InvalidOperationError(path ? "The field path is invalid: " + *path
                                         : "The field with name " + Name() + " cannot be found in Localizable object " +
                                               TextOf(*Owner()));
    }
    // Runs for records resolved earlier as well, so objects assigned to the member since then are
    // initialized too.
    InitializeNested(path);
}

}  // namespace VEXO
