// Switches for presses. Without one, or while it is enabled, presses get through.
#pragma once

#include "engine/objects/Component.h"

namespace engine {

class Raycaster : public Component {
public:
    static void Describe(TypeBuilder<Raycaster>& type);

    /// Whether a raycaster on the object or above it is disabled.
    static bool IsSwitchedOff(const SceneObject& object);

protected:
    Raycaster() = default;
};

/// On a canvas, for its widgets and those of the canvases inside it.
class CanvasRaycaster final : public Raycaster {
public:
    static void Describe(TypeBuilder<CanvasRaycaster>& type);
};

/// On the main camera, for the colliders of the world.
class WorldRaycaster final : public Raycaster {
public:
    static void Describe(TypeBuilder<WorldRaycaster>& type);
};

}  // namespace engine
