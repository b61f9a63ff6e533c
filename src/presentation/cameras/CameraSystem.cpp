#include "presentation/cameras/CameraSystem.h"

#include <limits>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rig/CameraBrain.h"
#include "presentation/cameras/CameraOverlay.h"
#include "presentation/cameras/VirtualCamera.h"

namespace VEXO::Castellune {
namespace {

constexpr float NoSize = std::numeric_limits<float>::infinity();

/// Along one axis: the smallest size at which a cell from `low` to `high` (in world units from the middle of the view)
/// ends before a cover from `from` to `to` (in lens sizes). A cover is taken to run on to the rim of the screen, since
/// the little that lies beyond it could not be tapped either.
float SizeToPass(float low, float high, float from, float to)
{
    if (from + to < 0.0F) {
        return SizeToPass(-high, -low, -to, -from);
    }
    if (high <= 0.0F) {
        return 0.0F;
    }
    return from > 0.0F ? high / from : NoSize;
}

/// What lies beyond the screen covers a cell as well as a button does.
std::vector<Rect> Beyond()
{
    const float aspect = Screen::Aspect();
    return {{aspect, -1.0F, 1.0F, 2.0F},
            {-aspect - 1.0F, -1.0F, 1.0F, 2.0F},
            {-aspect, 1.0F, 2.0F * aspect, 1.0F},
            {-aspect, -2.0F, 2.0F * aspect, 1.0F}};
}

}  // namespace

void CameraSystem::Describe(TypeBuilder<CameraSystem>& type)
{
    type.Base<Component>()
        .Field("cameraBrain", &CameraSystem::cameraBrain)
        .Field("follow", &CameraSystem::follow)
        .Property("current", &CameraSystem::Current);
}

void CameraSystem::OnCreated()
{
    FillFromChildren(cameraBrain, *this);
    RequireLink(cameraBrain, "no camera brain found in ", *this);
}

VirtualCamera* CameraSystem::Current() const
{
    const RigCamera* shown = cameraBrain ? cameraBrain->ActiveCamera() : nullptr;
    return shown != nullptr ? shown->GetComponent<VirtualCamera>() : nullptr;
}

void CameraSystem::SetFollow(Transform* target)
{
    follow = target;
    for (const Handle<VirtualCamera>& camera : virtualCameras) {
        HandTarget(*camera);
    }
}

void CameraSystem::HandTarget(VirtualCamera& camera) const
{
    if (camera.FrameMode() == VirtualCameraFrameMode::Follow) {
        camera.SetFollow(follow);
    }
}

void CameraSystem::Add(VirtualCamera& camera)
{
    virtualCameras.emplace_back(&camera);
    HandTarget(camera);
}

void CameraSystem::Remove(VirtualCamera& camera)
{
    std::erase(virtualCameras, Handle(&camera));
}

void CameraSystem::AddOverlay(CameraOverlay& overlay)
{
    overlays.emplace_back(&overlay);
}

void CameraSystem::RemoveOverlay(CameraOverlay& overlay)
{
    std::erase(overlays, Handle(&overlay));
}

float CameraSystem::SizeToClear(Vec2 middle, std::span<const Vec3> cellCentres, Vec2 cellSize, float size,
                                std::span<CameraOverlay* const> hidden) const
{
    // A view that follows the hero asks every frame, also through a battle, when it keeps nothing.
    if (cellCentres.empty()) {
        return size;
    }
    std::vector<Rect> covers = Beyond();
    std::ranges::copy(Covers(hidden), std::back_inserter(covers));
    for (const Rect& cover : covers) {
        for (const Vec3& centre : cellCentres) {
            const Vec2 low = Vec2(centre) - cellSize / 2.0F - middle;
            const Vec2 high = low + cellSize;
            const float needed = std::min(SizeToPass(low.x, high.x, cover.Min().x, cover.Max().x),
                                          SizeToPass(low.y, high.y, cover.Min().y, cover.Max().y));
            if (needed != NoSize) {
                size = std::max(size, needed);
            }
        }
    }
    return size;
}

bool CameraSystem::ShowsClear(const Rect& area) const
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return true;
    }
    const Vec2 middle(camera->transform().Position());
    const float size = camera->OrthographicSize();
    const Rect seen = Rect::FromMinMax((area.Min() - middle) / size, (area.Max() - middle) / size);
    const float aspect = Screen::Aspect();
    const bool onScreen =
        seen.Min().x >= -aspect && seen.Max().x <= aspect && seen.Min().y >= -1.0F && seen.Max().y <= 1.0F;
    return onScreen && std::ranges::none_of(Covers(), [&seen](const Rect& cover) { return cover.Overlaps(seen); });
}

std::vector<Rect> CameraSystem::Covers(std::span<CameraOverlay* const> hidden) const
{
    std::vector<Rect> covers;
    for (const Handle<CameraOverlay>& overlay : overlays) {
        std::ranges::copy(overlay->Covers(), std::back_inserter(covers));
    }
    for (CameraOverlay* overlay : hidden) {
        std::ranges::copy(overlay->Covers(), std::back_inserter(covers));
    }
    return covers;
}

void CameraSystem::UpdateCurrentCamera()
{
    const Vec3 outsideEveryZone(std::numeric_limits<float>::max());
    const Vec3 target = follow ? follow->Position() : outsideEveryZone;

    // A copy, since triggers and listeners may enable and disable cameras.
    const auto cameras = virtualCameras;
    for (const Handle<VirtualCamera>& camera : cameras) {
        if (camera) {
            camera->UpdateTriggering(target);
        }
    }
    for (const Handle<VirtualCamera>& camera : cameras) {
        if (!camera || camera->Triggers().empty()) {
            continue;
        }
        if (camera->TriggeredUp()) {
            camera->SetActive(true);
            VirtualCameraActivated.Raise(*camera);
        } else if (camera->TriggeredDown()) {
            camera->SetActive(false);
            VirtualCameraDeactivated.Raise(*camera);
        }
    }
}

void CameraSystemInstaller::Describe(TypeBuilder<CameraSystemInstaller>& type)
{
    type.Base<Installer>().Field("cameraSystem", &CameraSystemInstaller::service);
}

}  // namespace VEXO::Castellune
