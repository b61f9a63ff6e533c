#include "guidance/Types.h"

#include "engine/reflection/TypeRegistry.h"

namespace VEXO::Castellune {

void RegisterGuidanceTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace VEXO::Castellune
