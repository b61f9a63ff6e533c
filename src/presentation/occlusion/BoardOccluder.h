// Tells every occluder on a board, and on the boards below it, whom it must not hide.
#pragma once

#include "board/Fwd.h"
#include "core/objects/IDependencies.h"
#include "presentation/occlusion/Occludee.h"

namespace VEXO::Castellune {

class BoardObjectOccluder;

/// Adding a target twice, or removing one that it does not hold, is harmless.
class BoardOccluder final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardOccluder>& type);

    void AddOccludee(Transform* target);
    void AddOccludeeBounds(Transform* target, const Bounds& bounds);
    void RemoveOccludee(const Transform* target);
    void RemoveOccludeeBounds(const Transform* target);
    bool ContainsOccludee(const Transform* target) { return GetOccludee(target) != nullptr; }
    Occludee* GetOccludee(const Transform* target) { return FindOccludee(occludees, target); }

    /// Gathers the active occluders below this object.
    void RefreshHierarchy(ChangeList* changed);
    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnCreated() override { CheckDependencies(); }
    void OnStart() override;

    const std::vector<Handle<BoardObjectOccluder>>& LiveOccluders();

    Handle<BoardRenderer> renderer;
    std::vector<Handle<Transform>> targets;
    std::vector<Occludee> occludees;
    std::vector<Handle<BoardObjectOccluder>> occluders;
    Bounds occlusionTargetBounds;
    bool occlusionGizmo = false;
    Color occlusionGizmoColor;
    /// Notes for designers: each occluder has its own fade.
    float occlusionFadeIn = 0.5F;
    float occlusionFadeOut = 0.8F;
    float occlusionFadeAlpha = 0.2F;
};

}  // namespace VEXO::Castellune
