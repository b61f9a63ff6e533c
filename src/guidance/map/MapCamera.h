// The camera through which the map looks at one region of the world.
#pragma once

#include "guidance/gizmos/IGuidanceGizmo.h"
#include "presentation/cameras/VirtualCameraTrigger.h"

namespace VEXO::Castellune {
class VirtualCamera;
}

namespace VEXO {

class MapView;

/// It is enabled, and so on offer to the map, while the hero is inside its bounds.
class MapCamera final : public Castellune::VirtualCameraTrigger, public IGuidanceGizmo {
public:
    static void Describe(TypeBuilder<MapCamera>& type);

    Castellune::VirtualCamera* GetCamera() const { return camera; }
    /// What the view never leaves, and what it springs back into after a drag.
    const Bounds& CameraBounds() const { return cameraBounds; }
    Bounds CameraSoftBounds() const;

    /// The nearest camera position whose whole view is inside. A view that is too large keeps to the left and the top.
    Vec3 ClampInBounds(Vec3 target) const { return Clamp(target, cameraBounds); }
    Vec3 ClampInSoftBounds(Vec3 target) const { return Clamp(target, CameraSoftBounds()); }

    /// Whether it asks to be shown.
    void SetActive(bool value) { active = value; }
    bool UpdateTrigger(Vec3 target) override;

    void CheckDependencies() override;
    void DrawGizmo(Overlay& overlay) const override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 Clamp(Vec3 target, const Bounds& bounds) const;

    Handle<MapView> worldMapView;
    Handle<Castellune::VirtualCamera> camera;
    /// In the world.
    Bounds cameraBounds;
    Vec3 cameraSoftBoundsOffset{2.0F};
    bool dragX = true;
    bool dragY = true;
    bool active = false;
    /// Holds along an axis that cannot be dragged.
    Vec3 originalPosition{0.0F};
};

}  // namespace VEXO
