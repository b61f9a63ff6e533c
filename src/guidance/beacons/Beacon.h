// A marker that shows the way. Its group lights it.
#pragma once

#include <memory>

#include "core/Engine.h"
#include "engine/graphics/CullingGroup.h"
#include "guidance/gizmos/IGuidanceGizmo.h"

namespace VEXO::AssistMode {

class BeaconRenderer;
class BeaconSystem;

class BeaconType final : public DataAsset {
public:
    static void Describe(TypeBuilder<BeaconType>& type);

    /// Otherwise it stays lit when its step is done, unless its group says no.
    bool MandatoryHideOnAccomplishment() const { return mandatoryHideOnAccomplishment; }

private:
    bool mandatoryHideOnAccomplishment = true;
    bool animated = false;
};

/// The system knows it while it is lit. It is expected to stay where it was lit.
class Beacon final : public Component, public IGuidanceGizmo {
public:
    static void Describe(TypeBuilder<Beacon>& type);

    const Asset<BeaconType>& Type() const { return beaconType; }
    bool Active() const { return active; }
    /// Fades its renderer, or without one switches its whole object.
    void SetActive(bool value);
    /// Whether it is out of the camera's view.
    bool Culled() const { return culled; }

    void DrawGizmo(Overlay& overlay) const override;

    Event<Beacon&> onVisible;
    Event<Beacon&> onInvisible;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnCullingChanged(int sphere, bool visible);

    Handle<BeaconSystem> beaconSystem;
    Asset<BeaconType> beaconType;
    bool active = true;
    bool culled = true;
    float cullingRadius = 1.0F;
    Handle<BeaconRenderer> renderer;
    std::unique_ptr<CullingGroup> cullingGroup;
};

}  // namespace VEXO::AssistMode
