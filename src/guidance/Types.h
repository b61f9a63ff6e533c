/*
 * Declares the call that enters the guidance classes into the engine's registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterGuidanceTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
