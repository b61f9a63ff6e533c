/*
 * Strips a copied object down to what is needed to show it, by destroying each component that
 * ShapesThePicture does not accept.
 */
#include "world/pickups/ItemPicture.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sorting.h"
#include "presentation/renderers/BoardObjectRenderer.h"

namespace VEXO::Castellune {

namespace {

// The casts accept derived classes too, so a new kind of Sortable stays without a change here.
bool ShapesThePicture(const Component& component)
{
    return dynamic_cast<const Transform*>(&component) != nullptr ||
           dynamic_cast<const Sortable*>(&component) != nullptr ||
           dynamic_cast<const Animator*>(&component) != nullptr ||
           dynamic_cast<const BoardObjectRenderer*>(&component) != nullptr;
}

}  // namespace

void ReduceToPicture(SceneObject& copy)
{
    for (Component* component : copy.GetComponents<Component>()) {
        if (!ShapesThePicture(*component)) {
            DestroyNow(component);
        }
    }
}

}  // namespace VEXO::Castellune
