/*
 * Fades a sprite while the position of a registered occludee lies inside the sprite's collider,
 * and back when none does. RefreshDependencies finds or adds the collider and the culler; OnStart
 * checks them and ties the component's enabled state to the culler. The Add methods keep to one
 * record per target, and UpdateOcclusion tests the records and starts a fade only when the answer
 * changes.
 */
#include "presentation/occlusion/BoardObjectOccluder.h"

#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/occlusion/FrustumCuller.h"
#include "presentation/renderers/BoardSpriteRenderer.h"

namespace VEXO::Castellune {

void BoardObjectOccluder::Describe(TypeBuilder<BoardObjectOccluder>& type)
{
    type.Base<Component>()
        .Field("occludedRenderer", &BoardObjectOccluder::occludedRenderer)
        .Field("collider", &BoardObjectOccluder::collider)
        .Field("frustumOccluder", &BoardObjectOccluder::frustumOccluder)
        .Field("occludees", &BoardObjectOccluder::occludees)
        .Field("occludedAlpha", &BoardObjectOccluder::occludedAlpha)
        .Field("occludedDuration", &BoardObjectOccluder::occludedDuration);
}

void BoardObjectOccluder::CheckDependencies()
{
    RequireLink(collider, "collider not found in ", *this);
    RequireLink(frustumOccluder, "frustum occluder not found in ", *this);
    RequireLink(occludedRenderer, "occluded renderer not found in ", *this);
}

void BoardObjectOccluder::RefreshDependencies()
{
    occludedRenderer = GetComponent<BoardSpriteRenderer>();
    if (!collider) {
        collider = GetComponentInChildren<Collider2D>();
    }
    // Culler and fallback collider go on the sprite's body, so without one there is nowhere to add
    // them.
    if (!occludedRenderer || occludedRenderer->BodySortingGroup() == nullptr) {
        return;
    }
    SceneObject& body = occludedRenderer->BodySortingGroup()->object();
    if (!collider) {
        collider = &body.AddComponent<CircleCollider2D>();
    }
    if (!frustumOccluder) {
        frustumOccluder = body.GetComponent<FrustumCuller>();
    }
    if (!frustumOccluder) {
        frustumOccluder = &body.AddComponent<FrustumCuller>();
    }
    frustumOccluder->RefreshDependencies();
}

// An occluder that content disabled never starts, so the culler never enables it.
void BoardObjectOccluder::OnStart()
{
    CheckDependencies();
    object().layer = "Ignore Raycast";
    frustumOccluder->BecameVisible.Add(this, &BoardObjectOccluder::FollowCuller);
    frustumOccluder->BecameInvisible.Add(this, &BoardObjectOccluder::FollowCuller);
    // The events tell of changes only, so the starting state is taken over by hand.
    FollowCuller();
}

void BoardObjectOccluder::FollowCuller()
{
    SetEnabled(!frustumOccluder->Occluded());
}

void BoardObjectOccluder::AddOccludee(Transform* occludee)
{
    if (ContainsOccludee(occludee)) {
        throw ArgumentError("occludee already contained " + Handle(occludee)->object().name);
    }
    occludees.push_back({occludee, false, {}});
}

void BoardObjectOccluder::AddOccludeeBounds(Transform* occludee, const Bounds& bounds)
{
    // Unlike in AddOccludee, a known target is no error here: its bounds are replaced, so there is
    // still one record.
    if (Occludee* record = FindOccludee(occludees, occludee)) {
        record->SetBounds(bounds);
    } else {
        occludees.push_back({occludee, true, bounds});
    }
}

Occludee& BoardObjectOccluder::Require(const Transform* occludee)
{
    Occludee* record = FindOccludee(occludees, occludee);
    if (record == nullptr) {
        throw ArgumentError("occludee not contained " + Handle(occludee)->object().name);
    }
    return *record;
}

void BoardObjectOccluder::RemoveOccludee(const Transform* occludee)
{
    // Called for its exception alone, since erase_if would pass silently over an unknown target.
    Require(occludee);
    std::erase_if(occludees, [occludee](const Occludee& record) { return record.target == occludee; });
}

void BoardObjectOccluder::RemoveOccludeeBounds(const Transform* occludee)
{
    Require(occludee).SetBounds({});
}

bool BoardObjectOccluder::Hides(const Occludee& occludee) const
{
    // The bounds are a filter and not enough on their own: the target's position must still lie in
    // the collider. A destroyed target never counts, though its record stays in the list.
    return occludee.target && (!occludee.bounded || occludee.GetBounds().Intersects(collider->WorldBounds())) &&
           collider->OverlapPoint(occludee.target->Position());
}

void BoardObjectOccluder::UpdateOcclusion()
{
    const bool hides = std::ranges::any_of(occludees, [this](const Occludee& occludee) { return Hides(occludee); });
    if (hides != occluded) {
        occluded = hides;
        // A fade still running would write its alpha against the new one. Starting from the
        // present alpha avoids a jump: a fade stopped at 0.7 goes on from 0.7.
        StopAllRoutines();
        Start(FadeRenderer(occludedRenderer->Alpha(), hides ? occludedAlpha : 1.0F, Ease::QuadOut));
    }
}

Routine BoardObjectOccluder::FadeRenderer(float from, float to, Ease ease)
{
    const Routine values = AnimationUtils::Interpolate(from, to, occludedDuration, ease);
    // Stepped by hand, once per frame; each fade is given the full occludedDuration, however small
    // the change in alpha.
    while (values.Step()) {
        if (const auto* value = values.Current().If<float>()) {
            occludedRenderer->SetAlpha(*value);
        }
        co_await NextFrame{};
    }
}

}  // namespace VEXO::Castellune
