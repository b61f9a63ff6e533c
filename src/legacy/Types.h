/*
 * Declares the single entry point through which the legacy types are registered.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterLegacyTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
