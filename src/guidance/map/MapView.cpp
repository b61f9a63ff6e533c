/*
 * Opens and closes the world map, steers the camera of the region on show and keeps the world
 * still meanwhile. Cameras and deanimators register themselves as they are enabled. Opening stills
 * the world at once, while closing only sets a flag, and the update lets the world go when the
 * overlay's alpha has reached 0. Pointer events never move the camera directly: they set a target,
 * and the update eases the camera towards it.
 */
#include "guidance/map/MapView.h"

#include "core/math/SmoothDamp.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "guidance/map/MapBeaconViewer.h"
#include "guidance/map/MapCamera.h"
#include "guidance/map/MapDeanimator.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/VirtualCamera.h"

namespace VEXO {

namespace {

Transform& PlacementOf(const MapCamera& camera)
{
    return camera.GetCamera()->transform();
}

}  // namespace

void MapView::Describe(TypeBuilder<MapView>& type)
{
    type.Base<View>()
        .Inject(&MapView::cameraSystem)
        .Field("toggleButton", &MapView::toggleButton)
        .Field("closeButton", &MapView::closeButton)
        .Field("canvasGroup", &MapView::canvasGroup)
        .Field("dragSmoothness", &MapView::dragSmoothness)
        .Field("dragEndSmoothness", &MapView::dragEndSmoothness)
        .Field("dragEndVelocityFactor", &MapView::dragEndVelocityFactor)
        .Property("Camera", &MapView::GetCamera)
        .Method("OnToggle", &MapView::OnToggle)
        .Method("OnClose", &MapView::OnClose);
}

void MapView::OnStart()
{
    View::OnStart();
    toggleButton->onClick.Add(this, &MapView::OnToggle);
    closeButton->onClick.Add(this, &MapView::OnClose);
}

void MapView::SetCamera(MapCamera* value)
{
    // Going on with the same camera would reset the target and so cut short a drag or a glide.
    if (camera == value) {
        return;
    }
    if (camera) {
        camera->SetActive(false);
    }
    camera = value;
    if (camera) {
        camera->SetActive(visible);
        // Starts from where the new camera stands, so that it does not head for a target left by
        // the previous one.
        dragTarget = camera->ClampInSoftBounds(PlacementOf(*camera).Position());
    }
}

void MapView::Register(MapCamera& added)
{
    SetCamera(&added);
    // It may have been the camera all along, as the last one to leave.
    added.SetActive(visible);
    cameras.emplace_back(&added);
}

void MapView::Unregister(MapCamera& removed)
{
    removed.SetActive(false);
    std::erase(cameras, &removed);
    // The newest remaining camera takes over: of A and B, A follows when B leaves. When none
    // remains, the last one is kept, inactive, so the map still has a camera to open with.
    if (!cameras.empty()) {
        SetCamera(cameras.back());
    }
}

void MapView::Register(MapDeanimator& deanimator)
{
    deanimators.emplace_back(&deanimator);
}

void MapView::Unregister(MapDeanimator& deanimator)
{
    std::erase(deanimators, &deanimator);
}

void MapView::OnToggle()
{
    SetOpen(!visible);
}

void MapView::OnClose()
{
    SetOpen(false);
}

void MapView::SetOpen(bool open)
{
    AnimateVisible(open);
    // Reopening during the fade clears this again, so the world is not set moving under an open
    // map.
    closing = !open;
    if (open) {
        Deanimate(true);
    }
    if (camera) {
        camera->SetActive(open);
    }
}

void MapView::Deanimate(bool value)
{
    still = value;
    for (const Handle<MapDeanimator>& deanimator : deanimators) {
        still ? deanimator->Deanimate() : deanimator->Animate();
    }
}

void MapView::OnUpdate()
{
    if (camera) {
        MoveCamera();
    }
    if (still) {
        for (const Handle<MapDeanimator>& deanimator : deanimators) {
            // Also reaches objects that registered after the map was opened, which the opening
            // call could not still.
            deanimator->KeepStill();
        }
    }
    if (closing && canvasGroup->Alpha() == 0.0F) {
        closing = false;
        Deanimate(false);
    }
}

void MapView::MoveCamera()
{
    // While hidden it trails the play, so that the map opens where the hero is.
    if (const Castellune::VirtualCamera* shown = visible ? nullptr : cameraSystem->Current()) {
        // Without a current camera the previous target stays in force.
        dragTarget = camera->ClampInSoftBounds(shown->transform().Position());
    }
    Transform& placement = PlacementOf(*camera);
    const float smoothness = dragging ? dragSmoothness : dragEndSmoothness;
    // The velocity is carried from frame to frame by the smoothing, and the end of a drag reads it
    // as the speed of the flick.
    placement.SetPosition(SmoothDamp(placement.Position(), dragTarget, dragVelocity, smoothness, Time::Delta()));
}

void MapView::OnBeginDrag(const PointerEvent& event)
{
    if (camera) {
        dragging = true;
        dragStart = event.worldPosition;
    }
}

void MapView::OnDrag(const PointerEvent& event)
{
    if (dragging && camera) {
        // The camera moves against the finger. If it stands at x 10 and the finger took hold of 4
        // but is now over 6, the target is 8, which brings the held point back under the finger.
        // The outer bounds apply here, so a drag can pass the soft ones.
        dragTarget = camera->ClampInBounds(PlacementOf(*camera).Position() - (event.worldPosition - dragStart));
    }
}

void MapView::OnEndDrag(const PointerEvent& /*event*/)
{
    // Ends only a drag that really began. At a speed of 10 and a factor of 0.3 the target lies 3
    // units further on; clamping it to the soft bounds also springs back a view that was dragged
    // past them.
    if (std::exchange(dragging, false) && camera) {
        dragTarget = camera->ClampInSoftBounds(dragTarget + dragVelocity * dragEndVelocityFactor);
    }
}

void MapViewSystemInstaller::Describe(TypeBuilder<MapViewSystemInstaller>& type)
{
    type.Base<Installer>()
        .Field("mapView", &MapViewSystemInstaller::mapView)
        .Field("mapBeaconViewer", &MapViewSystemInstaller::mapBeaconViewer);
}

// Both links must be set, as they are dereferenced here. The bindings supply the map view and the
// beacon viewer to the components that have them injected.
void MapViewSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<MapView>(*mapView);
    container.Bind<MapBeaconViewer>(*mapBeaconViewer);
}

}  // namespace VEXO
