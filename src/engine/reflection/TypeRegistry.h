// The types that content can name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/TypeBuilder.h"

namespace engine {

/// Filled by each folder's `Register…Types` before the first runtime is made.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    /// The name is what content and saves call the type, so it stays when the class is renamed. Adding a type again is
    /// harmless; giving two types one name throws.
    template <Described T>
    TypeRegistry& Add(const char* name)
    {
        std::unique_ptr<Object> (*create)() = nullptr;
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
            create = [] { return std::unique_ptr<Object>(new T()); };
        }
        return Add(TypeOf<T>(), name, create);
    }

    const Type* Find(std::string_view name) const;
    /// In order of registration.
    const std::vector<const Type*>& All() const { return types; }

private:
    TypeRegistry() = default;
    TypeRegistry& Add(const Type& type, const char* name, std::unique_ptr<Object> (*create)());

    std::vector<const Type*> types;
    std::map<std::string, const Type*, std::less<>> byName;
};

}  // namespace engine
