/*
 * Declares the function that registers types with the engine's type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
