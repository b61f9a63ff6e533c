/*
 * Answers questions of ancestry and membership by climbing the base classes of a type. The
 * ancestry tests for classes and templates share AnyAncestor. The member lookups share Find, which
 * stops at the first match, and Collect, which gathers level by level; both read a level through
 * OnLevel. A template without arguments has no type_info of its own, so GenericType recognises its
 * instances by the text of their names.
 */
#include "core/reflection/TypeUtils.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Text.h"

namespace VEXO {

GenericType::GenericType(const std::type_info& tag)
{
    // The tag reads "…Tag<name::of::Template>".
    const std::string tagName = ReadableName(tag);
    // Takes what lies between the first '<' and the last '>'. In "Tag<ns::Box>" these are at 3 and
    // 11, so 7 characters from 4 on give "ns::Box".
    const std::size_t start = tagName.find('<') + 1;
    name = Trim(std::string_view(tagName).substr(start, tagName.rfind('>') - start));
}

bool GenericType::IsDefinitionOf(const Type& type) const
{
    const std::string typeName = ReadableName(*type.info);
    // The added '<' keeps Box from matching BoxSet<int>, and the closing '>' rules out a class
    // nested in an instance, such as Box<int>::Item.
    return typeName.starts_with(name + '<') && typeName.ends_with('>');
}

namespace TypeUtils {
namespace {

enum class Kind { Field, Property };

template <class Test>
bool AnyAncestor(const Type& type, Test test)
{
    // Starting at the base class keeps a type from being its own ancestor. The climb ends before
    // Object, so the test never sees it.
    for (const Type* base = type.BaseClass(); base != nullptr && *base->info != typeid(Object);
         base = base->BaseClass()) {
        if (test(*base)) {
            return true;
        }
    }
    return false;
}

/// The members of one kind that a lookup on this one type sees.
std::vector<const Member*> OnLevel(Kind kind, const Type& type, LookupFlags flags)
{
    std::vector<const Member*> found = type.Members(flags);
    // Whatever is not a field counts as a property.
    std::erase_if(found, [kind](const Member* member) { return member->isField != (kind == Kind::Field); });
    return found;
}

const Member* FindOnLevel(Kind kind, const Type& type, std::string_view name, LookupFlags flags)
{
    for (const Member* member : OnLevel(kind, type, flags)) {
        if (member->name == name) {
            return member;
        }
    }
    return nullptr;
}

const Member* Find(Kind kind, const Type& type, std::string_view name, LookupFlags flags, bool includeParents,
                   const Type* topParent)
{
    const Member* found = FindOnLevel(kind, type, name, flags);
    // The step to null comes after topParent has been searched, so that level is included. For D,
    // C, B, A from the type up and topParent B, the search covers D, C and B. If topParent is the
    // type itself, the climb never meets it and goes on to the last base.
    for (const Type* level = type.BaseClass(); found == nullptr && includeParents && level != nullptr;
         level = level == topParent ? nullptr : level->BaseClass()) {
        found = FindOnLevel(kind, *level, name, flags);
    }
    return found;
}

std::vector<const Member*> Collect(Kind kind, const Type& type, LookupFlags flags, bool includeParents,
                                   const Type* topParent)
{
    if (!includeParents) {
        return OnLevel(kind, type, flags);
    }
    std::vector<const Member*> found;
    // The check comes before a level is read, so topParent is excluded: for D, C, B, A and
    // topParent B, only D and C are collected. If topParent is the type itself, the result is
    // empty.
    for (const Type* level = &type; level != nullptr && level != topParent; level = level->BaseClass()) {
        std::ranges::copy(OnLevel(kind, *level, flags), std::back_inserter(found));
    }
    return found;
}

}  // namespace

bool Extends(const Type& type, const Type& baseType)
{
    // Ancestors are compared by address, so baseType must be the very description that the chain
    // of bases points to.
    return AnyAncestor(type, [&baseType](const Type& ancestor) { return &ancestor == &baseType; });
}

bool ExtendsGeneric(const Type& type, const GenericType& baseGenericType)
{
    return AnyAncestor(type, [&](const Type& ancestor) { return baseGenericType.IsDefinitionOf(ancestor); });
}

bool Implements(const Type& type, const Type& interface)
{
    // An interface does not implement itself, and a second argument that is no interface gives
    // false instead of an exception.
    return interface.isInterface && &type != &interface && type.Is(interface);
}

const Member* GetField(const Type& type, std::string_view name, LookupFlags flags, bool includeParents,
                       const Type* topParent)
{
    return Find(Kind::Field, type, name, flags, includeParents, topParent);
}

const Member* GetProperty(const Type& type, std::string_view name, LookupFlags flags, bool includeParents,
                          const Type* topParent)
{
    return Find(Kind::Property, type, name, flags, includeParents, topParent);
}

std::vector<const Member*> GetFields(const Type& type, LookupFlags flags, bool includeParents, const Type* topParent)
{
    return Collect(Kind::Field, type, flags, includeParents, topParent);
}

std::vector<const Member*> GetProperties(const Type& type, LookupFlags flags, bool includeParents,
                                         const Type* topParent)
{
    return Collect(Kind::Property, type, flags, includeParents, topParent);
}

}  // namespace TypeUtils
}  // namespace VEXO
