// The world map: an overlay of the play screen under which the child drags a camera across the stilled world.
#pragma once

#include <vector>

#include "engine/injection/Container.h"
#include "engine/input/PointerEvents.h"
#include "shell/views/View.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace VEXO::Castellune {
class CameraSystem;
}

namespace VEXO {

class MapBeaconViewer;
class MapCamera;
class MapDeanimator;

/// It needs an animator that fades its canvas group: the world moves again only once that has reached 0.
class MapView final : public View, public IDragHandler {
public:
    static void Describe(TypeBuilder<MapView>& type);

    /// The one that it drives: as a rule the last to register.
    MapCamera* GetCamera() const { return camera; }
    void SetCamera(MapCamera* value);

    void Register(MapCamera& added);
    void Unregister(MapCamera& removed);
    void Register(MapDeanimator& deanimator);
    void Unregister(MapDeanimator& deanimator);

    void OnToggle();
    void OnClose();
    /// Stills the world, or lets it move again.
    void Deanimate(bool value);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetOpen(bool open);
    void MoveCamera();

    Handle<Castellune::CameraSystem> cameraSystem;
    std::vector<Handle<MapCamera>> cameras;
    std::vector<Handle<MapDeanimator>> deanimators;
    Handle<MapCamera> camera;
    Handle<Button> toggleButton;
    Handle<Button> closeButton;
    Handle<CanvasGroup> canvasGroup;

    bool dragging = false;
    /// The camera's smoothing times during a drag, and otherwise.
    float dragSmoothness = 0.05F;
    float dragEndSmoothness = 0.25F;
    /// For how many seconds' worth of its speed a flick carries on.
    float dragEndVelocityFactor = 0.3F;
    Vec3 dragVelocity{0.0F};
    /// The point of the world that the finger holds.
    Vec3 dragStart{0.0F};
    /// Where the camera is heading.
    Vec3 dragTarget{0.0F};
    /// From a close until the overlay has faded out.
    bool closing = false;
    bool still = false;
};

class MapViewSystemInstaller final : public Installer {
public:
    static void Describe(TypeBuilder<MapViewSystemInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Handle<MapView> mapView;
    Handle<MapBeaconViewer> mapBeaconViewer;
};

}  // namespace VEXO
