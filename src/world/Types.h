/*
 * Declares the world's registration call, and includes no header for it.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterWorldTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
