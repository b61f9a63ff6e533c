#include "world/Types.h"

#include "engine/reflection/TypeRegistry.h"

namespace VEXO::Castellune {

void RegisterWorldTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace VEXO::Castellune
