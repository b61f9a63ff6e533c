// Searches of the registered types. Each takes the registry whose assemblies it searches, for the program's own
// `TypeRegistry::Global()`. Results come in order of assembly, then of registration.
#pragma once

#include <functional>
#include <vector>

#include "core/reflection/TypeUtils.h"

namespace engine {
class TypeRegistry;
struct Assembly;
}  // namespace engine

namespace VEXO::ReflectionUtils {

/// Narrows a search to some assemblies. An empty one accepts every assembly.
using AssemblyFilter = std::function<bool(const Assembly&)>;

/// The classes, abstract ones included, whose description or that of a base says `Implements<I>()`. Throws
/// `ArgumentError` for a type that is not an interface.
std::vector<const Type*> GetAllTypesImplementing(const TypeRegistry& appDomain, const Type& requiredInterface,
                                                 const AssemblyFilter& assemblyFilter = {});
std::vector<const Type*> GetAllTypesExtending(const TypeRegistry& appDomain, const Type& type,
                                              const AssemblyFilter& assemblyFilter = {});
std::vector<const Type*> GetAllTypesExtendingGeneric(const TypeRegistry& appDomain, const GenericType& genericType,
                                                     const AssemblyFilter& assemblyFilter = {});

}  // namespace VEXO::ReflectionUtils
