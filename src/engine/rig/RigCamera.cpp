/*
 * Keeps the list of enabled rig cameras and moves each one after its target. `Frame()` works out a
 * goal from target, offset and dead zone, confines it to the limits, and eases towards it.
 * `Rest()` uses the same goal without moving anything, so the two agree on where the view ends up.
 */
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

float DampedShareLeft(float damping)
{
    constexpr float LeftAfterDamping = 0.01F;
    // The power makes the easing independent of the frame rate: with a damping of 1, a frame of
    // half a second leaves 0.1 of the way, and two of them leave 0.01.
    return damping > 0.0F ? std::pow(LeftAfterDamping, Time::Delta() / damping) : 0.0F;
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
    // `framed` is updated even when the target is null, so the next target to appear is reached at
    // once instead of being eased to.
    const bool hadTarget = std::exchange(framed, camera.follow) != nullptr;
    if (!framed) {
        return;
    }
    const Vec3 position = transform().Position();
    const Vec2 target = Vec2(framed->Position()) + offset;
    // Going straight there ignores the dead zone and centres on the target.
    Vec2 centre = Confined(target, camera.orthographicSize);
    if (damped && hadTarget) {
        // The share left weighs the old position: from 10 to a goal of 20 with 0.1 left, the view
        // lands on 19.
        centre = Lerp(Goal(target, camera.orthographicSize), Vec2(position), DampedShareLeft(damping));
    }
    transform().SetPosition({centre, position.z});
}

Vec2 FramingBody::Rest(const RigCamera& camera) const
{
    const Vec2 position(transform().Position());
    return camera.follow ? Goal(Vec2(camera.follow->Position()) + offset, camera.orthographicSize) : position;
}

// The view moves only as far as it must to hold the target within the dead zone, so it stops at the zone's rim.
Vec2 FramingBody::Goal(Vec2 target, float orthographicSize) const
{
    const Vec2 slack = deadZone * 0.5F;
    // With a dead zone 4 wide and the target at 10, a view at 5 moves to 8, while one at 11 stays.
    return Confined(glm::clamp(Vec2(transform().Position()), target - slack, target + slack), orthographicSize);
}

Vec2 FramingBody::Confined(Vec2 centre, float orthographicSize) const
{
    const Camera* main = Camera::Main();
    if (!confiner || main == nullptr) {
        return centre;
    }
    const Bounds limits = confiner->WorldBounds();
    const Vec2 halfView(orthographicSize * main->Aspect(), orthographicSize);
    // Limits reaching 10 from their centre and a half view of 4 leave 6 of room either way. A view
    // larger than the limits gets 0, which pins it to their centre.
    const Vec2 room = glm::max(Vec2(limits.Extents()) - halfView, Vec2(0.0F));
    return glm::clamp(centre, Vec2(limits.center) - room, Vec2(limits.center) + room);
}

}  // namespace engine
