#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class CanvasGroup;
class Raycaster;
}  // namespace engine

namespace VEXO {

/// Keeps scenes from taking input while a transition screen is on show.
class InputBlocker {
public:
    /// Switches off the first raycaster on or below each of the scene's roots.
    void Block(const Scene& scene);
    /// Switches on again what is left of them.
    void Release();

private:
    struct Blocked {
        Handle<Raycaster> raycaster;
        /// For a canvas, the group that was added to make its widgets idle.
        Handle<CanvasGroup> addedGroup;
    };

    std::vector<Blocked> blocked;
};

}  // namespace VEXO
