// Marks the object that the beacons guide: the hero.
#pragma once

#include "core/Engine.h"
#include "guidance/gizmos/IGuidanceGizmo.h"

namespace engine {
class Collider2D;
}

namespace VEXO::AssistMode {

class BeaconSystem;

class BeaconAgent final : public Component, public IGuidanceGizmo {
public:
    static void Describe(TypeBuilder<BeaconAgent>& type);

    /// Only drawn: the compass measures with a radius of its own.
    float BeaconVisibilityRadius() const { return beaconVisibilityRadius; }
    /// When there is one, it is the zone in which the agent needs no compass to see a beacon.
    Collider2D* BeaconVisibilityCollider2D() const { return beaconVisibilityCollider2D; }

    void DrawGizmo(Overlay& overlay) const override;
    /// Draws nothing for an agent whose zone is a collider.
    void DrawZone(Overlay& overlay, float radius, Color color) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Null in a scene without the assist mode.
    Handle<BeaconSystem> beaconSystem;
    float beaconVisibilityRadius = 0.0F;
    Color beaconVisibilityGizmoColoring = Cyan;
    Handle<Collider2D> beaconVisibilityCollider2D;
};

}  // namespace VEXO::AssistMode
