/*
 * Declares the board module's registration, with the registry only forward-declared to keep its
 * header out of includers.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace VEXO::Castellune {

void RegisterBoardTypes(engine::TypeRegistry& types);

}  // namespace VEXO::Castellune
