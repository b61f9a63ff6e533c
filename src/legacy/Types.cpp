#include "legacy/Types.h"

#include "engine/reflection/TypeRegistry.h"

namespace VEXO::Castellune {

void RegisterLegacyTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace VEXO::Castellune
