/*
 * Switches raycasters off scene by scene and later switches those same ones on again, with one
 * list carrying them from `Block` to `Release`.
 */
#include "shell/scenes/InputBlocker.h"

#include "engine/input/Raycaster.h"
#include "engine/scenes/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace VEXO {

void InputBlocker::Block(const Scene& scene)
{
    for (const SceneObject* root : scene.Roots()) {
        const Handle raycaster = root->GetComponentInChildren<Raycaster>();
        // One that is off already is not listed, so `Release` leaves it off.
        if (!raycaster || !raycaster->IsEnabled()) {
            continue;
        }
        raycaster->SetEnabled(false);
        Handle<CanvasGroup> group;
        if (raycaster.As<CanvasRaycaster>() != nullptr) {
            group = &raycaster->object().AddComponent<CanvasGroup>();
            group->SetInteractable(false);
        }
        blocked.push_back({raycaster, group});
    }
}

void InputBlocker::Release()
{
    // Emptying the list first means a second `Release` finds nothing to undo.
    for (const auto& [raycaster, addedGroup] : std::exchange(blocked, {})) {
        if (raycaster) {
            raycaster->SetEnabled(true);
        }
        DestroyNow(addedGroup);
    }
}

}  // namespace VEXO
