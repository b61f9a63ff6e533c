/*
 * Sends a screen copy of a crown up in a burst and on to the crown counter, then sets the counter
 * to the amount held. PickUp relies on FlightAnimator for the copy and the tweens, with much
 * shorter times than that class's defaults. The copy goes when the routine ends, right after the
 * counter has changed.
 */
#include "world/pickups/animators/BoardPieceItemCrownAnimator.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/ItemSorting.h"

namespace VEXO::Castellune {

void BoardPieceItemCrownAnimator::Describe(TypeBuilder<BoardPieceItemCrownAnimator>& type)
{
    using Self = BoardPieceItemCrownAnimator;
    type.Base<FlightAnimator>()
        .Inject(&Self::inventorySystem)
        .Field("crownCounter", &Self::crownCounter)
        .Field("explosion", &Self::explosion)
        .Field("appearExplosionOffset", &Self::appearExplosionOffset)
        .Field("audioCrown", &Self::audioCrown)
        .Field("audioInventoryGo", &Self::audioInventoryGo)
        .Field("audioCrownCounter", &Self::audioCrownCounter);
}

BoardPieceItemCrownAnimator::BoardPieceItemCrownAnimator()
{
    // Set in the constructor because a derived class cannot give inherited members new default
    // initialisers.
    appearTime = 0.015F;
    waitTime = 0.01F;
    disappearTime = 0.01F;
}

Routine BoardPieceItemCrownAnimator::PickUp(Handle<BoardPieceItem> pieceItem)
{
    const Asset<Item> item = pieceItem->GetItem();
    const ScreenCopy copy(*pieceItem, ItemSorting::OnScreenRaisedShadow);
    // Called before Appear, while the copy still lies where the crown was found.
    Explode(explosion, copy.transform(), appearExplosionOffset, copy.object());
    // Grows from its present size, not from nothing, and ends at the factor itself rather than at
    // a multiple of that size.
    Appear(copy, copy.transform().LocalScale().x, appearScaleFactor);
    Play(audioInventoryGo);
    Play(audioCrown);
    co_await Seconds(waitTime);

    FlyTo(copy.transform(), crownCounter->FlightPoint());
    Play(audioInventoryGo);
    co_await Seconds(disappearTime);

    crownCounter->UpdateCounter(inventorySystem->GetInventory()->GetHeldAmount(item), true);
    Play(audioCrownCounter);
}

}  // namespace VEXO::Castellune
