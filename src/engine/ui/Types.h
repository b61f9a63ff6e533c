#pragma once

namespace engine {

class TypeRegistry;

/// The canvas and its widgets, and the raycasters and colliders that presses reach.
void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace engine
