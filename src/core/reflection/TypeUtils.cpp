#include "core/reflection/TypeUtils.h"

#include "engine/base/Text.h"

namespace VEXO {

GenericType::GenericType(const std::type_info& tag)
{
    // The tag reads "…Tag<name::of::Template>".
    const std::string tagName = ReadableName(tag);
    const std::size_t start = tagName.find('<') + 1;
    name = Trim(std::string_view(tagName).substr(start, tagName.rfind('>') - start));
}

bool GenericType::IsDefinitionOf(const Type& type) const
{
    const std::string typeName = ReadableName(*type.info);
    return typeName.starts_with(name + '<') && typeName.ends_with('>');
}

namespace TypeUtils {
namespace {

enum class Kind { Field, Property };

template <class Test>
bool AnyAncestor(const Type& type, Test test)
{
    for (const Type* base = BaseTypeOf(type); base != nullptr && *base->info != typeid(Object);
         base = BaseTypeOf(*base)) {
        if (test(*base)) {
            return true;
        }
    }
    return false;
}

std::vector<const Member*> Collect(Kind kind, const Type& type, const Type* stopBefore)
{
    std::vector<const Member*> found;
    for (const Type* step = &type; step != nullptr && step != stopBefore; step = BaseTypeOf(*step)) {
        for (const auto& member : step->members) {
            if (member->isField == (kind == Kind::Field)) {
                found.push_back(member.get());
            }
        }
    }
    return found;
}

const Member* Find(Kind kind, const Type& type, std::string_view name, bool includeParents, const Type* topParent)
{
    const Type* stopBefore = BaseTypeOf(type);
    if (includeParents) {
        stopBefore = topParent != nullptr && Extends(type, *topParent) ? BaseTypeOf(*topParent) : nullptr;
    }
    for (const Member* member : Collect(kind, type, stopBefore)) {
        if (member->name == name) {
            return member;
        }
    }
    return nullptr;
}

}  // namespace

const Type* BaseTypeOf(const Type& type)
{
    return type.bases.empty() || type.bases.front().type->isInterface ? nullptr : type.bases.front().type;
}

bool Extends(const Type& type, const Type& baseType)
{
    return AnyAncestor(type, [&baseType](const Type& ancestor) { return &ancestor == &baseType; });
}

bool ExtendsGeneric(const Type& type, const GenericType& baseGenericType)
{
    return AnyAncestor(type, [&](const Type& ancestor) { return baseGenericType.IsDefinitionOf(ancestor); });
}

bool Implements(const Type& type, const Type& interface)
{
    return interface.isInterface && &type != &interface && type.Is(interface);
}

const Member* GetField(const Type& type, std::string_view name, bool includeParents, const Type* topParent)
{
    return Find(Kind::Field, type, name, includeParents, topParent);
}

const Member* GetProperty(const Type& type, std::string_view name, bool includeParents, const Type* topParent)
{
    return Find(Kind::Property, type, name, includeParents, topParent);
}

std::vector<const Member*> GetFields(const Type& type, bool includeParents, const Type* topParent)
{
    return Collect(Kind::Field, type, includeParents ? topParent : BaseTypeOf(type));
}

std::vector<const Member*> GetProperties(const Type& type, bool includeParents, const Type* topParent)
{
    return Collect(Kind::Property, type, includeParents ? topParent : BaseTypeOf(type));
}

}  // namespace TypeUtils
}  // namespace VEXO
