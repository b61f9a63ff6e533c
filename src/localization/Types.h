/*
 * Declares the single entry point for registering the localization types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterLocalizationTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
