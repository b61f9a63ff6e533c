/*
 * Declares the core's type registration without pulling in the registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
