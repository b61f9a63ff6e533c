/*
 * Draws the debug shapes from a callback that lives from enabling to disabling and looks the
 * gizmos up again at each drawing, so they need neither register nor sign off here.
 */
#include "guidance/gizmos/GuidanceGizmos.h"

#include "engine/graphics/Overlay.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "guidance/gizmos/IGuidanceGizmo.h"

namespace VEXO {

void GuidanceGizmos::Describe(TypeBuilder<GuidanceGizmos>& type)
{
    type.Base<Component>();
}

void GuidanceGizmos::OnEnabled()
{
    Overlay::Drawing().Add(this, [](Overlay& overlay) {
        for (const IGuidanceGizmo* gizmo : GetScenes().FindAll<IGuidanceGizmo>()) {
            gizmo->DrawGizmo(overlay);
        }
    });
}

void GuidanceGizmos::OnDisabled()
{
    Overlay::Drawing().Remove(this);
}

}  // namespace VEXO
