/*
 * Keeps one description for each C++ type in a single map and answers lookups by walking from a
 * type to its bases. DescriptionOf makes an entry and runs its describe callback once, and
 * AddMember and SetLastMemberAccess fill the entry. TryInstanceOf and TypeNameOf search the same
 * map by an object's run-time type but never add to it, so a type has to be described before its
 * objects can be found.
 */
#include "engine/reflection/Type.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Errors.h"
#include "engine/reflection/Descriptions.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

// Pointers to these descriptions are kept in bases and members. They stay valid as the map grows,
// because an unordered_map never moves its elements; a container that does would leave them
// dangling.
std::unordered_map<std::type_index, Type>& Descriptions()
{
    static std::unordered_map<std::type_index, Type> descriptions;
    return descriptions;
}

bool HasFlag(LookupFlags flags, LookupFlags flag)
{
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// Whether a lookup made on a type sees the member, which belongs to that type itself or else to one of its bases.
bool Sees(LookupFlags flags, const Member& member, bool inherited)
{
    if (inherited && member.access == MemberAccess::Private) {
        return false;
    }
    // Protected and private both count as NonPublic, so a type's own private members are found
    // with that flag.
    return HasFlag(flags, member.access == MemberAccess::Public ? LookupFlags::Public : LookupFlags::NonPublic);
}

std::string ClassName(const std::type_info& info)
{
    const std::string full = ReadableName(info);
    // The search goes back from the first '<', so that scopes inside template arguments are passed
    // over: "engine::Asset<engine::Sprite>" gives "Asset<engine::Sprite>".
    const auto lastScope = full.rfind("::", full.find('<'));
    return lastScope == std::string::npos ? full : full.substr(lastScope + 2);
}

}  // namespace

void* Instance::As(const Type& base) const
{
    if (type == &base) {
        return address;
    }
    for (const Type::Base& parent : type->bases) {
        // A base may lie at another offset within the object, so each step up converts the address
        // as well as the type. The search goes depth first, and the first path that reaches the
        // base wins.
        if (void* found = Instance{parent.upcast(address), parent.type}.As(base)) {
            return found;
        }
    }
    return nullptr;
}

void Member::Set(Instance owner, const Value& value) const
{
    Set(owner, value, Reader());
}

Value Method::Invoke(Instance owner, std::span<const Value> arguments) const
{
    if (arguments.size() < parameterCount) {
        throw ArgumentError(fmt::format("{}.{} takes {} arguments", declaringType->name, name, parameterCount));
    }
    // The stored call casts its untyped pointer straight to the declaring type, so an owner of a
    // derived type must first be converted to that base's address.
    return call(owner.As(*declaringType), arguments);
}

Type::Type(const std::type_info& info) : name(ClassName(info)), info(&info) {}

bool Type::Is(const Type& other) const
{
    return this == &other || std::ranges::any_of(bases, [&other](const Base& base) { return base.type->Is(other); });
}

// The type's own member hides one of the same name in a base. Among the bases, the first in order
// that has the name wins, along with everything above it.
const Member* Type::FindMember(std::string_view memberName) const
{
    for (const auto& member : members) {
        if (member->name == memberName) {
            return member.get();
        }
    }
    for (const Base& base : bases) {
        if (const Member* member = base.type->FindMember(memberName)) {
            return member;
        }
    }
    return nullptr;
}

const Method* Type::FindMethod(std::string_view methodName) const
{
    if (const auto own = std::ranges::find(methods, methodName, &Method::name); own != methods.end()) {
        return &*own;
    }
    for (const Base& base : bases) {
        if (const Method* method = base.type->FindMethod(methodName)) {
            return method;
        }
    }
    return nullptr;
}

// Nothing is filtered: a name described in both a base and the type appears twice, the base's
// first.
std::vector<const Member*> Type::AllMembers() const
{
    std::vector<const Member*> all;
    for (const Base& base : bases) {
        std::ranges::copy(base.type->AllMembers(), std::back_inserter(all));
    }
    for (const auto& member : members) {
        all.push_back(member.get());
    }
    return all;
}

std::vector<const Member*> Type::Members(LookupFlags flags) const
{
    std::vector<const Member*> found;
    if (!HasFlag(flags, LookupFlags::Instance)) {
        return found;
    }
    // Climbs by BaseClass alone, so members of interfaces are left out, unlike in AllMembers, and
    // the type's own come first.
    for (const Type* level = this; level != nullptr;
         level = HasFlag(flags, LookupFlags::DeclaredOnly) ? nullptr : level->BaseClass()) {
        for (const auto& member : level->members) {
            if (Sees(flags, *member, level != this)) {
                found.push_back(member.get());
            }
        }
    }
    return found;
}

const Type* Type::BaseClass() const
{
    // Only the first base can be the base class, so a type that lists an interface first is taken
    // to have none.
    return bases.empty() || bases.front().type->isInterface ? nullptr : bases.front().type;
}

std::unique_ptr<Object> Type::Create() const
{
    if (create == nullptr) {
        throw InvalidOperationError(name + " cannot be made: it is abstract, or was not registered");
    }
    return create();
}

Type& detail::DescriptionOf(const std::type_info& info, void (*describe)(Type&))
{
    const auto [entry, isNew] = Descriptions().try_emplace(info, info);
    // Describing a type may ask for others and add them to the same map. That can invalidate the
    // iterator but not this reference, so only the reference is used once describe has run.
    Type& type = entry->second;
    if (isNew) {
        describe(type);
    }
    return type;
}

void detail::AddMember(Type& type, std::unique_ptr<Member> member, const char* name, const std::type_info& valueType,
                       bool isField)
{
    member->name = name;
    member->declaringType = &type;
    member->valueType = &valueType;
    member->isField = isField;
    type.members.push_back(std::move(member));
}

// Acts on the member added last, so the access has to be given before the next member is
// described.
void detail::SetLastMemberAccess(Type& type, MemberAccess access)
{
    if (type.members.empty()) {
        throw InvalidOperationError(type.name + " gives an access before it describes any member");
    }
    type.members.back()->access = access;
}

void detail::ThrowReadOnly(const Member& member)
{
    throw InvalidOperationError(member.declaringType->name + "." + member.name + " is read-only");
}

Instance TryInstanceOf(Object& object)
{
    const auto found = Descriptions().find(typeid(object));
    // The cast to void* gives the start of the whole object, which matches the run-time type that
    // typeid names. The Object part may lie elsewhere, and the upcasts would then start from a
    // wrong address.
    return {dynamic_cast<void*>(&object), found == Descriptions().end() ? nullptr : &found->second};
}

Instance InstanceOf(Object& object)
{
    const Instance instance = TryInstanceOf(object);
    if (instance.type == nullptr) {
        throw InvalidOperationError(ReadableName(typeid(object)) + " was not registered");
    }
    return instance;
}

std::string TypeNameOf(const Object& object)
{
    const auto found = Descriptions().find(typeid(object));
    return found == Descriptions().end() ? ClassName(typeid(object)) : found->second.name;
}

std::string ReadableName(const std::type_info& info)
{
    // The demangled name is allocated with malloc and so must be released with free. When
    // demangling fails the pointer is null, and the raw name is returned instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : info.name();
}

}  // namespace engine
