/*
 * Turns the renderer's visibility events into a flag, two events of its own and the enabling of a
 * list of components. OnStart subscribes and sets the starting state; from then on SetOccluded
 * does the switching.
 */
#include "presentation/occlusion/FrustumCuller.h"

#include "engine/graphics/Renderer.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void FrustumCuller::Describe(TypeBuilder<FrustumCuller>& type)
{
    type.Base<Component>()
        .Field("renderer", &FrustumCuller::renderer)
        .Field("whileVisible", &FrustumCuller::whileVisible);
}

void FrustumCuller::CheckDependencies()
{
    RequireLink(renderer, "no renderer found in ", *this);
}

void FrustumCuller::RefreshDependencies()
{
    renderer = GetComponent<Renderer>();
}

void FrustumCuller::OnStart()
{
    CheckDependencies();
    renderer->becameVisible.Add(this, [this] { SetOccluded(false); });
    renderer->becameInvisible.Add(this, [this] { SetOccluded(true); });
    // What has never been seen raises no event, and that is most of a chunk.
    if (!renderer->IsVisible()) {
        SetOccluded(true);
    }
}

void FrustumCuller::SetOccluded(bool value)
{
    // Flag and components change before the event is raised, so a listener that reads Occluded()
    // sees the new state.
    occluded = value;
    for (Component* component : whileVisible) {
        if (component != nullptr) {
            component->SetEnabled(!occluded);
        }
    }
    (occluded ? BecameInvisible : BecameVisible).Raise();
}

}  // namespace VEXO::Castellune
