#include "presentation/cameras/CameraSystem.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void CameraSystem::Describe(TypeBuilder<CameraSystem>& type)
{
    type.Base<Component>().Field("follow", &CameraSystem::follow);
}

void CameraSystem::SetFollow(Transform* target)
{
    follow = target;
}

void CameraSystemInstaller::Describe(TypeBuilder<CameraSystemInstaller>& type)
{
    type.Base<Installer>().Field("cameraSystem", &CameraSystemInstaller::service);
}

}  // namespace VEXO::Castellune
