// Questions about described types: their ancestry and their members.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Engine.h"
#include "engine/reflection/Type.h"

namespace VEXO {

/// A class template, whatever its arguments: `GenericType::Of<LocalizationBundle>()`.
class GenericType {
public:
    template <template <class...> class Template>
    static GenericType Of()
    {
        return GenericType(typeid(Tag<Template>));
    }

    bool IsDefinitionOf(const Type& type) const;

private:
    template <template <class...> class>
    struct Tag {};

    explicit GenericType(const std::type_info& tag);

    std::string name;
};

namespace TypeUtils {

/// These two look at proper ancestors only, and `Object` does not count as one.
bool Extends(const Type& type, const Type& baseType);
bool ExtendsGeneric(const Type& type, const GenericType& baseGenericType);
bool Implements(const Type& type, const Type& interface);

/// Each level is looked at as `Type::Members` does with the flags, so that it sees its own members and what its bases
/// do not keep private. With `includeParents` a search that found nothing goes on from each base class in turn, up to
/// and including `topParent`, or to the last base when `topParent` is none or no ancestor.
const Member* GetField(const Type& type, std::string_view name, LookupFlags flags, bool includeParents = false,
                       const Type* topParent = nullptr);
const Member* GetProperty(const Type& type, std::string_view name, LookupFlags flags, bool includeParents = false,
                          const Type* topParent = nullptr);

/// The members of each level in turn, from the type up. Here the climb stops short of `topParent`, and a member that
/// two levels see comes twice.
std::vector<const Member*> GetFields(const Type& type, LookupFlags flags, bool includeParents = false,
                                     const Type* topParent = nullptr);
std::vector<const Member*> GetProperties(const Type& type, LookupFlags flags, bool includeParents = false,
                                         const Type* topParent = nullptr);

}  // namespace TypeUtils
}  // namespace VEXO
