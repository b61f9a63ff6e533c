/*
 * Shows a found item on a screen copy that pops up, flies to the inventory button and makes it
 * bump. PickUp does all of it in one sequence: Appear and FlyTo only start tweens, so each is
 * followed by waits that add up to its duration. The copy lives as long as the routine.
 */
#include "world/pickups/animators/BoardPieceItemCollectableAnimator.h"

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/ItemSorting.h"

namespace VEXO::Castellune {

namespace {

/// The share of the appearance after which the item's own sound plays.
constexpr float SoundShare = 0.2F;

}  // namespace

void BoardPieceItemCollectableAnimator::Describe(TypeBuilder<BoardPieceItemCollectableAnimator>& type)
{
    using Self = BoardPieceItemCollectableAnimator;
    type.Base<FlightAnimator>()
        .Field("inventoryButton", &Self::inventoryButton)
        .Field("audioCollectable", &Self::audioCollectable)
        .Field("audioKey", &Self::audioKey)
        .Field("audioInventoryGo", &Self::audioInventoryGo)
        .Field("audioInventoryBump", &Self::audioInventoryBump);
}

Routine BoardPieceItemCollectableAnimator::PickUp(Handle<BoardPieceItem> pieceItem)
{
    // The name is lowered first, so "GoldKey" becomes "goldkey" and matches at index 4. The match
    // may be anywhere in the name.
    const bool isKey = ToLower(pieceItem->GetItem()->name).find("key") != std::string::npos;
    const ScreenCopy copy(*pieceItem, ItemSorting::OnScreen);
    Appear(copy, 0.0F, copy.transform().LocalScale().x * appearScaleFactor);
    Play(audioInventoryGo);
    co_await Seconds(appearTime * SoundShare);
    Play(isKey ? audioKey : audioCollectable);
    co_await Seconds(appearTime * (1.0F - SoundShare));
    co_await Seconds(waitTime);

    FlyTo(copy.transform(), inventoryButton->transform().Position());
    Play(audioInventoryGo);
    co_await Seconds(disappearTime);

    // The copy is destroyed only when the routine ends, so it is hidden here to be out of sight
    // during the bump.
    copy.object().SetActive(false);
    Play(audioInventoryBump);
    co_await Bump(inventoryButton);
    co_await Seconds(BumpTime);
}

}  // namespace VEXO::Castellune
