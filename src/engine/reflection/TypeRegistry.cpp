/*
 * Keeps one process-wide table of types that can be looked up by name and are grouped by assembly.
 * `AddAssembly` sets the current assembly while its callback runs, and the private `Add` files
 * each new type under it.
 */
#include "engine/reflection/TypeRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Finally.h"

namespace engine {

TypeRegistry& TypeRegistry::Global()
{
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::AddAssembly(const std::string& name, const std::function<void(TypeRegistry&)>& registerTypes)
{
    // The outer name comes back when the scope ends, so a nested call doesn't claim the types
    // added after it.
    const std::string outer = std::exchange(currentAssembly, name);
    const Finally restore([&] { currentAssembly = outer; });
    registerTypes(*this);
}

const Type* TypeRegistry::Find(std::string_view name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

TypeRegistry& TypeRegistry::Add(const Type& type, const char* name, std::unique_ptr<Object> (*create)())
{
    // An existing entry is left alone, so a name clash throws before any description or list has
    // changed.
    const auto [entry, isNew] = byName.try_emplace(name, &type);
    if (entry->second != &type) {
        throw InvalidOperationError(std::string("Two types are registered as ") + name);
    }
    if (isNew) {
        auto& description = const_cast<Type&>(type);
        description.name = name;
        description.create = create;
        types.push_back(&type);
        auto assembly = std::ranges::find(assemblies, currentAssembly, &Assembly::name);
        if (assembly == assemblies.end()) {
            assembly = assemblies.insert(assembly, {currentAssembly, {}});
        }
        assembly->types.push_back(&type);
    }
    return *this;
}

}  // namespace engine
