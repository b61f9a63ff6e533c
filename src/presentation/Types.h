/*
 * Declares the one call that registers the presentation types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterPresentationTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
