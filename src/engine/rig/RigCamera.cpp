#include "engine/rig/RigCamera.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Handle<RigCamera>> list;
};

}  // namespace

void RigCamera::Describe(TypeBuilder<RigCamera>& type)
{
    type.Base<Component>()
        .Field("priority", &RigCamera::priority)
        .Field("orthographicSize", &RigCamera::orthographicSize)
        .Field("follow", &RigCamera::follow);
}

const std::vector<Handle<RigCamera>>& RigCamera::Enabled()
{
    return GetService<EnabledCameras>().list;
}

void RigCamera::OnEnabled()
{
    GetService<EnabledCameras>().list.emplace_back(this);
}

void RigCamera::OnDisabled()
{
    std::erase(GetService<EnabledCameras>().list, Handle(this));
}

void FramingBody::Describe(TypeBuilder<FramingBody>& type)
{
    type.Base<Component>()
        .Field("offset", &FramingBody::offset)
        .Field("deadZone", &FramingBody::deadZone)
        .Field("damping", &FramingBody::damping)
        .Field("confiner", &FramingBody::confiner);
}

void FramingBody::Frame(const RigCamera& camera, bool damped)
{
    constexpr float LeftAfterDamping = 0.01F;

    const bool hadTarget = std::exchange(framed, camera.follow) != nullptr;
    if (!framed) {
        return;
    }
    const Vec3 position = transform().Position();
    const Vec2 target = Vec2(framed->Position()) + offset;
    Vec2 centre = Confined(target, camera.orthographicSize);
    if (damped && hadTarget) {
        const Vec2 slack = deadZone * 0.5F;
        const Vec2 goal = Confined(glm::clamp(Vec2(position), target - slack, target + slack), camera.orthographicSize);
        centre =
            Lerp(goal, Vec2(position), damping > 0.0F ? std::pow(LeftAfterDamping, Time::Delta() / damping) : 0.0F);
    }
    transform().SetPosition({centre, position.z});
}

Vec2 FramingBody::Confined(Vec2 centre, float orthographicSize) const
{
    const Camera* main = Camera::Main();
    if (!confiner || main == nullptr) {
        return centre;
    }
    const Bounds limits = confiner->WorldBounds();
    const Vec2 halfView(orthographicSize * main->Aspect(), orthographicSize);
    const Vec2 room = glm::max(Vec2(limits.Extents()) - halfView, Vec2(0.0F));
    return glm::clamp(centre, Vec2(limits.center) - room, Vec2(limits.center) + room);
}

}  // namespace engine
