// Searches of the type registry. Results come in order of registration.
#pragma once

#include <functional>
#include <vector>

#include "core/reflection/TypeUtils.h"

namespace VEXO::ReflectionUtils {

/// Narrows a search. An empty one accepts every type.
using TypeFilter = std::function<bool(const Type&)>;

/// The classes, abstract ones included, whose description or that of a base says `Implements<I>()`. Throws
/// `ArgumentError` for a type that is not an interface.
std::vector<const Type*> GetAllTypesImplementing(const Type& requiredInterface, const TypeFilter& filter = {});
std::vector<const Type*> GetAllTypesExtending(const Type& baseType, const TypeFilter& filter = {});
std::vector<const Type*> GetAllTypesExtendingGeneric(const GenericType& genericType, const TypeFilter& filter = {});

}  // namespace VEXO::ReflectionUtils
