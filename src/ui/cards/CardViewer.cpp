/*
 * Adapts the inventory's general item views to cards: the grid and the large panel both cast the
 * item to a Card and hand it to CardView::Show. The panel also swaps the card view for an empty
 * marker when nothing is selected, and triggers a bump when a card is set.
 */
#include "ui/cards/CardViewer.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "ui/cards/CardView.h"
#include "world/items/Card.h"

namespace VEXO::Castellune {

void CardLayerView::Describe(TypeBuilder<CardLayerView>& type)
{
    type.Base<InventoryLayerView>();
}

void CardLayerView::SetSlotItemView(const Item& item, ItemView& itemView)
{
    // Casts to references throw std::bad_cast on a mismatch, so both the item and the slot's view
    // must be of the card kinds.
    dynamic_cast<CardView&>(itemView).Show(dynamic_cast<const Card&>(item));
}

void CardViewer::Describe(TypeBuilder<CardViewer>& type)
{
    type.Base<InventoryItemTypeViewer>()
        .Field("cardView", &CardViewer::cardView)
        .Field("empty", &CardViewer::empty)
        .Field("playButton", &CardViewer::playButton);
}

void CardViewer::SetItem(Item* value)
{
    InventoryItemTypeViewer::SetItem(value);
    cardView->object().SetActive(value != nullptr);
    empty->object().SetActive(value == nullptr);
    if (value != nullptr) {
        cardView->Show(dynamic_cast<const Card&>(*value));
    }
    // Tested after the switch above: with no item the card view is inactive, so nothing bumps.
    if (auto* cardAnimator = cardView->GetComponent<Animator>();
        cardAnimator != nullptr && cardView->object().IsActiveInHierarchy()) {
        cardAnimator->SetTrigger("bump");
    }
}

void CardViewer::OnCreated()
{
    scale = transform().LocalScale();
}

void CardViewer::OnStart()
{
    if (playButton) {
        playButton->object().SetActive(false);
    }
}

void CardViewer::OnDisabled()
{
    // Puts back the scale recorded at creation, so that a change cut off by the disabling does not
    // remain.
    transform().SetLocalScale(scale);
}

}  // namespace VEXO::Castellune
