/*
 * Announces the agent to the beacon system while it is enabled, which makes its transform the
 * target of the registered beacon groups, and draws its visibility zone as a gizmo.
 */
#include "guidance/beacons/BeaconAgent.h"

#include "engine/graphics/Overlay.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "guidance/beacons/BeaconSystem.h"

namespace VEXO::AssistMode {

void BeaconAgent::Describe(TypeBuilder<BeaconAgent>& type)
{
    type.Base<Component>()
        .InjectOptional(&BeaconAgent::beaconSystem)
        .Field("beaconVisibilityRadius", &BeaconAgent::beaconVisibilityRadius)
        .Field("beaconVisibilityGizmoColoring", &BeaconAgent::beaconVisibilityGizmoColoring)
        .Field("beaconVisibilityCollider2D", &BeaconAgent::beaconVisibilityCollider2D);
}

void BeaconAgent::OnEnabled()
{
    if (beaconSystem) {
        beaconSystem->Register(*this);
    }
}

void BeaconAgent::OnDisabled()
{
    if (beaconSystem) {
        // Clears the target only if this agent is still the current one; a later agent that took
        // its place is kept.
        beaconSystem->Unregister(*this);
    }
}

void BeaconAgent::DrawGizmo(Overlay& overlay) const
{
    DrawZone(overlay, beaconVisibilityRadius, beaconVisibilityGizmoColoring);
}

void BeaconAgent::DrawZone(Overlay& overlay, float radius, Color color) const
{
    // With the default radius of 0 nothing is drawn either.
    if (!beaconVisibilityCollider2D && radius > 0.0F) {
        overlay.WireSphere(transform().Position(), radius, color);
    }
}

}  // namespace VEXO::AssistMode
