/*
 * Keeps a board's list of occludees and repeats additions, removals and changes of bounds to the
 * occluders gathered below it. RefreshHierarchy fills the occluder list, and the add and remove
 * methods reach it through LiveOccluders, which drops dead handles first. At start the configured
 * targets enter by the same path as those added by other code.
 */
#include "presentation/occlusion/BoardOccluder.h"

#include "engine/graphics/Overlay.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/occlusion/BoardObjectOccluder.h"
#include "presentation/renderers/BoardRenderer.h"

namespace VEXO::Castellune {
namespace {

constexpr float GizmoRadius = 0.25F;

}  // namespace

void BoardOccluder::Describe(TypeBuilder<BoardOccluder>& type)
{
    type.Base<Component>()
        .Field("renderer", &BoardOccluder::renderer)
        .Field("targets", &BoardOccluder::targets)
        .Field("occludees", &BoardOccluder::occludees)
        .Field("occluders", &BoardOccluder::occluders)
        .Field("occlusionTargetBounds", &BoardOccluder::occlusionTargetBounds)
        .Field("occlusionGizmo", &BoardOccluder::occlusionGizmo)
        .Field("occlusionFadeIn", &BoardOccluder::occlusionFadeIn)
        .Field("occlusionFadeOut", &BoardOccluder::occlusionFadeOut)
        .Field("occlusionFadeAlpha", &BoardOccluder::occlusionFadeAlpha)
        .Field("occlusionGizmoColor", &BoardOccluder::occlusionGizmoColor);
}

void BoardOccluder::CheckDependencies()
{
    RequireLink(renderer, "no renderer in ", *this);
}

void BoardOccluder::RefreshDependencies()
{
    renderer = GetComponent<BoardRenderer>();
}

void BoardOccluder::OnStart()
{
    for (Transform* target : targets) {
        if (target != nullptr) {
            AddOccludeeBounds(target, occlusionTargetBounds);
        }
    }
    // The flag is read once, here, but the callback reads the list when it draws, so targets added
    // later are drawn too.
    if (occlusionGizmo) {
        Overlay::Drawing().Add(this, [this](Overlay& overlay) {
            for (const Occludee& occludee : occludees) {
                if (occludee.target) {
                    overlay.Sphere(occludee.target->Position(), GizmoRadius, occlusionGizmoColor);
                    overlay.Box(occludee.target->Position(), occludee.bounds.size, occlusionGizmoColor);
                }
            }
        });
    }
}

// Returns the member itself, so a caller must not add or remove occluders while it loops over the
// result.
const std::vector<Handle<BoardObjectOccluder>>& BoardOccluder::LiveOccluders()
{
    std::erase(occluders, nullptr);
    return occluders;
}

void BoardOccluder::AddOccludee(Transform* target)
{
    // An occluder throws for a target that it holds already, so a repeated one has to stop here,
    // before the loop.
    if (ContainsOccludee(target)) {
        return;
    }
    occludees.push_back({target, false, {}});
    for (BoardObjectOccluder* occluder : LiveOccluders()) {
        occluder->AddOccludee(target);
    }
}

void BoardOccluder::AddOccludeeBounds(Transform* target, const Bounds& bounds)
{
    // Adding first guarantees a record, so the lookup below cannot give null; for a known target
    // just the bounds change.
    AddOccludee(target);
    GetOccludee(target)->SetBounds(bounds);
    for (BoardObjectOccluder* occluder : LiveOccluders()) {
        occluder->AddOccludeeBounds(target, bounds);
    }
}

void BoardOccluder::RemoveOccludee(const Transform* target)
{
    // Occluders throw when asked to remove a stranger, so they are told just when a record was
    // really erased here.
    if (std::erase_if(occludees, [target](const Occludee& record) { return record.target == target; }) > 0) {
        for (BoardObjectOccluder* occluder : LiveOccluders()) {
            occluder->RemoveOccludee(target);
        }
    }
}

void BoardOccluder::RemoveOccludeeBounds(const Transform* target)
{
    // The target stays an occludee: an empty box merely makes it unbounded.
    if (Occludee* record = GetOccludee(target)) {
        record->SetBounds({});
        for (BoardObjectOccluder* occluder : LiveOccluders()) {
            occluder->RemoveOccludeeBounds(target);
        }
    }
}

void BoardOccluder::RefreshHierarchy(ChangeList* changed)
{
    const auto found = GetComponentsInChildren<BoardObjectOccluder>();
    // Compared before the assignment below, which would make both counts equal.
    if (found.size() != occluders.size()) {
        NoteChange(changed, *this);
    }
    occluders.assign(found.begin(), found.end());
}

}  // namespace VEXO::Castellune
