#include "localization/bundles/LocalizationType.h"

#include "engine/reflection/Type.h"

namespace VEXO::Dorivaridazur {

std::string LocalizationTypeName(const std::type_info& valueType)
{
    if (valueType == typeid(std::string)) {
        return "String";
    }
    // For a handle, the name of what it points at.
    std::string name = ReadableName(valueType);
    name.erase(name.find_last_not_of("> ") + 1);
    return name.substr(name.find_last_of(":<") + 1);
}

}  // namespace VEXO::Dorivaridazur
