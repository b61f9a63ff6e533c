// Fades a board object, such as a tree, while it would hide someone.
#pragma once

#include "core/easing/Ease.h"
#include "core/objects/IDependencies.h"
#include "presentation/occlusion/Occludee.h"

namespace engine {
class Collider2D;
}

namespace VEXO::Castellune {

class BoardObjectRenderer;
class FrustumCuller;

/// The object is faded while any occludee stands inside the collider. It is tested only while it is on camera.
class BoardObjectOccluder final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardObjectOccluder>& type);

    float FadeAlpha() const { return occludedAlpha; }
    void SetFadeAlpha(float value) { occludedAlpha = value; }
    float FadeDuration() const { return occludedDuration; }
    void SetFadeDuration(float value) { occludedDuration = value; }

    bool ContainsOccludee(const Transform* occludee) { return FindOccludee(occludees, occludee) != nullptr; }
    /// Throws `ArgumentError` for one that it holds already.
    void AddOccludee(Transform* occludee);
    void AddOccludeeBounds(Transform* occludee, const Bounds& bounds);
    /// These two throw `ArgumentError` for one that it does not hold.
    void RemoveOccludee(const Transform* occludee);
    void RemoveOccludeeBounds(const Transform* occludee);

    void UpdateOcclusion();
    Routine FadeRenderer(float from, float to, Ease ease);

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnAllLoaded() override { RefreshDependencies(); }
    void OnStart() override;
    void OnUpdate() override { UpdateOcclusion(); }

    void FollowCuller();
    bool Hides(const Occludee& occludee) const;
    Occludee& Require(const Transform* occludee);

    Handle<BoardObjectRenderer> occludedRenderer;
    Handle<Collider2D> collider;
    Handle<FrustumCuller> frustumOccluder;
    std::vector<Occludee> occludees;
    float occludedAlpha = 0.3F;
    float occludedDuration = 0.5F;
    bool occluded = false;
};

}  // namespace VEXO::Castellune
