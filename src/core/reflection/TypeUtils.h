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

/// Null for a type without a described base class.
const Type* BaseTypeOf(const Type& type);

/// These two look at proper ancestors only, and `Object` does not count as one.
bool Extends(const Type& type, const Type& baseType);
bool ExtendsGeneric(const Type& type, const GenericType& baseGenericType);
bool Implements(const Type& type, const Type& interface);

/// With `includeParents` the search climbs the base classes, up to and including `topParent`.
const Member* GetField(const Type& type, std::string_view name, bool includeParents = false,
                       const Type* topParent = nullptr);
const Member* GetProperty(const Type& type, std::string_view name, bool includeParents = false,
                          const Type* topParent = nullptr);

/// The type's own members first. Here the climb stops short of `topParent`.
std::vector<const Member*> GetFields(const Type& type, bool includeParents = false, const Type* topParent = nullptr);
std::vector<const Member*> GetProperties(const Type& type, bool includeParents = false,
                                         const Type* topParent = nullptr);

}  // namespace TypeUtils
}  // namespace VEXO
