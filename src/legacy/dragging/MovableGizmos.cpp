/*
 * Hooks a drawing callback into the overlay for as long as the component is enabled.
 */
#include "legacy/dragging/MovableGizmos.h"

#include "engine/graphics/Overlay.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "legacy/dragging/Movable.h"

namespace VEXO::Interaction {

void MovableGizmos::Describe(TypeBuilder<MovableGizmos>& type)
{
    type.Base<Component>();
}

void MovableGizmos::OnEnabled()
{
    // Registered under `this`, the key by which `OnDisabled` removes it. Each drawing searches the
    // scenes anew, so objects added later are found too.
    Overlay::Drawing().Add(this, [](Overlay& overlay) {
        for (const Movable* movable : GetScenes().FindAll<Movable>()) {
            movable->DrawGizmos(overlay);
        }
    });
}

void MovableGizmos::OnDisabled()
{
    Overlay::Drawing().Remove(this);
}

}  // namespace VEXO::Interaction
