/*
 * Lists the registered types that stand in a given relation to an interface, a class or a class
 * template. The searches share one walk, Select, which passes over the assemblies that the filter
 * turns down and keeps the types that pass the search's test. TypeUtils judges the relation
 * itself.
 */
#include "core/reflection/ReflectionUtils.h"

#include "engine/reflection/TypeRegistry.h"

namespace VEXO::ReflectionUtils {
namespace {

std::vector<const Type*> Select(const TypeRegistry& appDomain, const AssemblyFilter& assemblyFilter,
                                const std::function<bool(const Type&)>& test)
{
    std::vector<const Type*> found;
    for (const Assembly& assembly : appDomain.Assemblies()) {
        // An empty std::function has to be caught first, since calling it would throw
        // std::bad_function_call.
        if (assemblyFilter && !assemblyFilter(assembly)) {
            continue;
        }
        for (const Type* type : assembly.types) {
            if (test(*type)) {
                found.push_back(type);
            }
        }
    }
    return found;
}

}  // namespace

std::vector<const Type*> GetAllTypesImplementing(const TypeRegistry& appDomain, const Type& requiredInterface,
                                                 const AssemblyFilter& assemblyFilter)
{
    // Implements is false for everything when its second argument is no interface, so without this
    // check a wrong argument would look like a search that found nothing.
    if (!requiredInterface.isInterface) {
        throw ArgumentError("The given type '" + requiredInterface.name +
                            "' is not an interface. Parameter name: requiredInterface");
    }
    // Capturing by reference is enough, as Select has finished with the test before it returns.
    return Select(appDomain, assemblyFilter, [&](const Type& type) {
        return !type.isInterface && TypeUtils::Implements(type, requiredInterface);
    });
}

std::vector<const Type*> GetAllTypesExtending(const TypeRegistry& appDomain, const Type& type,
                                              const AssemblyFilter& assemblyFilter)
{
    // The climb in Extends ends before Object, so asking for the types that extend Object gives an
    // empty list.
    return Select(appDomain, assemblyFilter,
                  [&](const Type& candidate) { return TypeUtils::Extends(candidate, type); });
}

std::vector<const Type*> GetAllTypesExtendingGeneric(const TypeRegistry& appDomain, const GenericType& genericType,
                                                     const AssemblyFilter& assemblyFilter)
{
    return Select(appDomain, assemblyFilter,
                  [&](const Type& candidate) { return TypeUtils::ExtendsGeneric(candidate, genericType); });
}

}  // namespace VEXO::ReflectionUtils
