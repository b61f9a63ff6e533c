#include "presentation/cameras/CameraSystem.h"

#include <limits>

#include "engine/reflection/TypeBuilder.h"
#include "engine/rig/CameraBrain.h"
#include "presentation/cameras/VirtualCamera.h"

namespace VEXO::Castellune {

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
