#include "services/Types.h"

#include "engine/reflection/TypeRegistry.h"

namespace VEXO::Castellune {

void RegisterServicesTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace VEXO::Castellune
