#include "core/reflection/ReflectionUtils.h"

#include "engine/reflection/TypeRegistry.h"

namespace VEXO::ReflectionUtils {
namespace {

std::vector<const Type*> Select(const TypeFilter& filter, const TypeFilter& test)
{
    std::vector<const Type*> found;
    for (const Type* type : TypeRegistry::Global().All()) {
        if ((!filter || filter(*type)) && test(*type)) {
            found.push_back(type);
        }
    }
    return found;
}

}  // namespace

std::vector<const Type*> GetAllTypesImplementing(const Type& requiredInterface, const TypeFilter& filter)
{
    if (!requiredInterface.isInterface) {
        throw ArgumentError("The given type '" + requiredInterface.name +
                            "' is not an interface. Parameter name: requiredInterface");
    }
    return Select(
        filter, [&](const Type& type) { return !type.isInterface && TypeUtils::Implements(type, requiredInterface); });
}

std::vector<const Type*> GetAllTypesExtending(const Type& baseType, const TypeFilter& filter)
{
    return Select(filter, [&](const Type& type) { return TypeUtils::Extends(type, baseType); });
}

std::vector<const Type*> GetAllTypesExtendingGeneric(const GenericType& genericType, const TypeFilter& filter)
{
    return Select(filter, [&](const Type& type) { return TypeUtils::ExtendsGeneric(type, genericType); });
}

}  // namespace VEXO::ReflectionUtils
