/*
 * Holds the fixed layers and orders for an item's body and shadow, and passes a chosen set to the
 * object's BoardObjectRenderer.
 */
#include "world/pickups/ItemSorting.h"

#include "presentation/renderers/BoardObjectRenderer.h"

namespace VEXO::Castellune {

using enum SortingLayer;

const ItemSorting ItemSorting::Lying{Gameplay, 50, Gameplay, 10};
const ItemSorting ItemSorting::Gliding{Gameplay, 70, Gameplay, 20};
const ItemSorting ItemSorting::AboveBoard{Gameplay, 99, Gameplay, 10};
// The body lies just above the canvas at UI 10, so that the copy is seen leaving the counter.
const ItemSorting ItemSorting::LeavingCounter{UI, 11, Default, 0};
const ItemSorting ItemSorting::OnScreen{UI, 15, Gameplay, 10};
const ItemSorting ItemSorting::OnScreenRaisedShadow{UI, 15, Gameplay, 20};

void ItemSorting::ApplyTo(const SceneObject& item) const
{
    if (auto* renderer = item.GetComponent<BoardObjectRenderer>()) {
        renderer->SetSorting(bodyLayer, bodyOrder, shadowLayer, shadowOrder);
    }
}

}  // namespace VEXO::Castellune
