// The assist mode's pointer, which turns toward the next beacon while that is out of the agent's sight.
#pragma once

#include <optional>

#include "core/Engine.h"
#include "guidance/gizmos/IGuidanceGizmo.h"

namespace VEXO::AssistMode {

class Beacon;
class BeaconAgent;
class BeaconCompassRenderer;
class BeaconSystem;

/// With a renderer it turns and moves that, and otherwise its own object.
class BeaconCompass : public Component, public IGuidanceGizmo {
public:
    /// The camera modes go from the agent toward the beacon: up to the view's edge, or no further than a radius.
    enum class PositionMode { Static, TrackAgent, CameraBorder, CameraCenterRadius };

    static void Describe(TypeBuilder<BeaconCompass>& type);

    void DrawGizmo(Overlay& overlay) const override;

protected:
    virtual void Show();
    virtual void Hide();

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override { Hide(); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Chooses `nearest`, and tells whether the agent needs showing the way to it.
    bool AimAtBeacon();
    bool IsInSight(const Beacon& beacon) const;
    void Turn();
    /// Nothing while the agent is out of view, as under the open map.
    std::optional<Vec3> PlaceInView() const;
    Transform& Pointer() const;
    void SetShown(bool shown);

    Handle<BeaconSystem> beaconSystem;
    /// By default the system's.
    Handle<BeaconAgent> beaconAgent;
    /// The angle at which the picture points when it is not turned.
    float rotationalOffset = 0.0F;
    /// The share of the remaining turn that is made each frame.
    float rotationalDamping = 0.3F;
    PositionMode positionMode = PositionMode::Static;
    float positionModeCameraDuration = 0.3F;
    float positionModeCameraBorderOffset = 0.1F;
    float positionModeCameraCenterRadius = 3.0F;
    Vec3 positionModeTrackAgentOffset{0.0F};
    Handle<BeaconCompassRenderer> renderer;
    /// How far an agent without a collider sees.
    float beaconVisibilityRadius = 0.0F;
    Color beaconVisibilityGizmoColoring = Cyan;
    bool visible = false;
    Handle<Beacon> nearest;
    Vec3 velocity{0.0F};
};

constexpr std::string_view EnumNames(BeaconCompass::PositionMode)
{
    return "Static TrackAgent CameraBorder CameraCenterRadius";
}

}  // namespace VEXO::AssistMode
