// The types that content can name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/TypeBuilder.h"

namespace engine {

/// The types that one folder's registration list adds: a unit of the program's code.
struct Assembly {
    std::string name;
    /// In order of registration.
    std::vector<const Type*> types;
};

/// Filled by each folder's `Register…Types` before the first runtime is made.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    /// The types that `registerTypes` adds belong to the assembly of that name. Those added outside of any, as by
    /// tests, belong to one whose name is empty. A type stays in the assembly that added it first.
    void AddAssembly(const std::string& name, const std::function<void(TypeRegistry&)>& registerTypes);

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
    /// In the order in which each was first added to.
    const std::vector<Assembly>& Assemblies() const { return assemblies; }

private:
    TypeRegistry() = default;
    TypeRegistry& Add(const Type& type, const char* name, std::unique_ptr<Object> (*create)());

    std::vector<const Type*> types;
    std::vector<Assembly> assemblies;
    std::string currentAssembly;
    std::map<std::string, const Type*, std::less<>> byName;
};

}  // namespace engine
