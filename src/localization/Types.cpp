#include "localization/Types.h"

#include "engine/reflection/TypeRegistry.h"

namespace VEXO::Castellune {

void RegisterLocalizationTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace VEXO::Castellune
