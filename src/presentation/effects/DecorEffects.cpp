/*
 * Drives three decorations: a pulsing scale, a random animation offset and a scrolling texture.
 * They work independently, and the pulse runs as a routine while the other two act from the start
 * and update callbacks.
 */
#include "presentation/effects/DecorEffects.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {
namespace {

constexpr float BlinkSmallest = 0.5F;
constexpr float BlinkLargest = 1.2F;
constexpr float BlinkPeriod = 0.5F;

}  // namespace

void BlinkSprite::Describe(TypeBuilder<BlinkSprite>& type)
{
    type.Base<Component>().Field("toBlink", &BlinkSprite::toBlink);
}

void BlinkSprite::OnEnabled()
{
    // Two pulses at once would fight over the same scale, so an earlier one is ended first.
    StopAllRoutines();
    // The condition holds forever, so the pulse ends through `StopAllRoutines`.
    Start(AnimationUtils::Bounce(&toBlink->transform(), BlinkSmallest, BlinkLargest, BlinkPeriod, Ease::QuadOut,
                                 Ease::QuadIn, [] { return true; }));
}

void OffsetCycleOnStart::Describe(TypeBuilder<OffsetCycleOnStart>& type)
{
    type.Base<Component>();
}

void OffsetCycleOnStart::OnStart()
{
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetFloat("CycleOffset", GetRandom().Value());
    }
}

void OffsetMat::Describe(TypeBuilder<OffsetMat>& type)
{
    type.Base<Component>()
        .Field("scrollSpeedX", &OffsetMat::scrollSpeedX)
        .Field("scrollSpeedY", &OffsetMat::scrollSpeedY);
}

void OffsetMat::OnStart()
{
    renderer = GetComponent<Renderer>();
}

void OffsetMat::OnUpdate()
{
    if (renderer) {
        // Computed afresh from the clock, not accumulated: at a speed of 0.5 the offset after 3
        // seconds is 1.5.
        renderer->material.textureOffset = Time::Now() * Vec2(scrollSpeedX, scrollSpeedY);
    }
}

}  // namespace VEXO::Castellune
