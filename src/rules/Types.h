/*
 * Declares the call that registers the rules types with the engine.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterRulesTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
