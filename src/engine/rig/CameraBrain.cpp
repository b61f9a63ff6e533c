/*
 * Once a frame, picks the rig camera to show and moves the real camera towards it. `Advance()`
 * first lets the framing bodies place their cameras, then chooses among them, and last mixes
 * position and size from the view saved at the latest change. With no rig camera enabled, the view
 * stays where it was.
 */
#include "engine/rig/CameraBrain.h"

#include "engine/base/Log.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

void CameraBlend::Describe(TypeBuilder<CameraBlend>& type)
{
    type.Field("duration", &CameraBlend::duration);
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type)
{
    type.Base<Component>()
        .Field("defaultBlend", &CameraBrain::defaultBlend)
        .Property("activeCamera", &CameraBrain::ActiveCamera)
        .Property("isBlending", &CameraBrain::IsBlending);
}

void CameraBrain::OnEnabled()
{
    Runtime::Current().On(FramePhase::CameraRig).Add(this, [this] { Log::Guard([this] { Advance(); }); });
}

void CameraBrain::OnDisabled()
{
    Runtime::Current().On(FramePhase::CameraRig).Remove(this);
}

void CameraBrain::Advance()
{
    RigCamera* best = nullptr;
    for (RigCamera* candidate : RigCamera::Enabled()) {
        if (auto* body = candidate->GetComponent<FramingBody>(); body != nullptr && body->IsEnabled()) {
            // One that waits its turn never lags, so that a cut to it shows its target.
            body->Frame(*candidate, active == candidate);
        }
        // `>=` lets a later entry win a tie, and the list is in the order of enabling.
        if (best == nullptr || candidate->priority >= best->priority) {
            best = candidate;
        }
    }

    const Handle camera = GetComponent<Camera>();
    const Vec3 position = transform().Position();
    if (active != best) {
        blend = active && best != nullptr ? defaultBlend : CameraBlend{};
        elapsed = 0.0F;
        // Starts from the view as it stands, so a change in the middle of a blend goes on from
        // there without a jump.
        fromCentre = Vec2(position);
        fromSize = camera->OrthographicSize();
        active = best;
    }
    if (!active) {
        return;
    }
    elapsed = std::min(elapsed + Time::Delta(), blend.duration);
    // A cut has a duration of 0 and so never counts as blending, which also keeps this division
    // from dividing by zero.
    const float share = IsBlending() ? SmoothStep(0.0F, 1.0F, elapsed / blend.duration) : 1.0F;
    // The goal is read afresh each frame, so a blend follows a moving camera. Depth stays the
    // brain's own.
    transform().SetPosition({glm::mix(fromCentre, Vec2(active->transform().Position()), share), position.z});
    camera->SetOrthographicSize(glm::mix(fromSize, active->orthographicSize, share));
}

}  // namespace engine
