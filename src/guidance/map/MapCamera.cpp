/*
 * Offers a region's camera to the map while the target is within the region, and limits where that
 * camera may go. The trigger's update switches the component on or off, which registers it with
 * the map view or takes it out. The map view in turn sets the active flag that the update returns,
 * and uses the clamped positions for dragging.
 */
#include "guidance/map/MapCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"
#include "engine/reflection/TypeBuilder.h"
#include "guidance/map/MapView.h"
#include "presentation/cameras/VirtualCamera.h"

namespace VEXO {

void MapCamera::Describe(TypeBuilder<MapCamera>& type)
{
    type.Base<Castellune::VirtualCameraTrigger>()
        .Inject(&MapCamera::worldMapView)
        .Field("camera", &MapCamera::camera)
        .Field("cameraBounds", &MapCamera::cameraBounds)
        .Field("cameraSoftBoundsOffset", &MapCamera::cameraSoftBoundsOffset)
        .Field("dragX", &MapCamera::dragX)
        .Field("dragY", &MapCamera::dragY)
        .Property("active", &MapCamera::active);
}

void MapCamera::CheckDependencies()
{
    RequireLink(camera, "no camera found in ", *this);
}

void MapCamera::OnCreated()
{
    if (!camera) {
        camera = GetComponent<Castellune::VirtualCamera>();
    }
    VirtualCameraTrigger::OnCreated();
    camera->SetFrameMode(Castellune::VirtualCameraFrameMode::Fix);
    originalPosition = camera->transform().Position();
}

void MapCamera::OnEnabled()
{
    if (camera) {
        worldMapView->Register(*this);
    }
}

void MapCamera::OnDisabled()
{
    if (worldMapView) {
        worldMapView->Unregister(*this);
    }
}

bool MapCamera::UpdateTrigger(Vec3 target)
{
    // The depth is replaced by that of the bounds' centre, so only x and y decide whether the
    // target is inside.
    SetEnabled(cameraBounds.Contains({target.x, target.y, cameraBounds.center.z}));
    return active;
}

Bounds MapCamera::CameraSoftBounds() const
{
    // The offset is taken off both sides, hence the doubling: a width of 20 with an offset of 2
    // leaves 16 around the same centre.
    return {cameraBounds.center, cameraBounds.size - cameraSoftBoundsOffset * 2.0F};
}

Vec3 MapCamera::Clamp(Vec3 target, const Bounds& bounds) const
{
    const Rect mainView = Camera::MainView();
    // The orthographic size is half the view's height. With a size of 5 and a view twice as wide
    // as high, the half view is 10 by 5, and in bounds from 0 to 40 the camera's x stays between
    // 10 and 30.
    const Vec2 halfView = Vec2(mainView.width / mainView.height, 1.0F) * camera->OrthographicSize();
    const Vec2 least = Vec2(bounds.Min()) + halfView;
    const Vec2 most = Vec2(bounds.Max()) - halfView;

    const float x = target.x < least.x ? least.x : std::min(target.x, most.x);
    const float y = target.y > most.y ? most.y : std::max(target.y, least.y);
    // Depth passes through from the target, so clamping never moves the camera nearer or further.
    return {dragX ? x : originalPosition.x, dragY ? y : originalPosition.y, target.z};
}

void MapCamera::DrawGizmo(Overlay& overlay) const
{
    overlay.WireBox(cameraBounds.center, cameraBounds.size, Red);
    overlay.WireBox(cameraBounds.center, CameraSoftBounds().size, Blue);
}

}  // namespace VEXO
