#include "presentation/cameras/FollowFraming.h"

#include "core/objects/IDependencies.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rig/RigCamera.h"
#include "presentation/cameras/CameraSystem.h"

namespace VEXO::Castellune {

void FollowFraming::Describe(TypeBuilder<FollowFraming>& type)
{
    type.Base<Component>().Inject(&FollowFraming::cameraSystem).Field("widestGrowth", &FollowFraming::widestGrowth);
}

void FollowFraming::OnCreated()
{
    rigCamera = GetComponent<RigCamera>();
    RequireLink(rigCamera, "no rig camera found in ", *this);
    ownSize = rigCamera->orthographicSize;
}

void FollowFraming::OnUpdate()
{
    // Without a body the view stays put, as a camera that has been fixed does.
    const auto* body = GetComponent<FramingBody>();
    if (body == nullptr || !rigCamera->follow) {
        return;
    }
    // Measured from where the view will come to rest, so that the goal holds while the view catches up with the hero.
    const CameraSystem::Cells& kept = cameraSystem->CellsToKeep();
    const float needed = cameraSystem->SizeToClear(body->Rest(*rigCamera), kept.centres, kept.size, ownSize);
    rigCamera->orthographicSize =
        Lerp(std::min(needed, ownSize * widestGrowth), rigCamera->orthographicSize, DampedShareLeft(body->damping));
}

}  // namespace VEXO::Castellune
