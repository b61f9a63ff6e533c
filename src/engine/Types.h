/*
 * Declares the call that fills a registry with the engine's types.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
