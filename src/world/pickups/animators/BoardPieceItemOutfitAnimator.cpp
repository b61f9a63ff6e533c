/*
 * Flies an outfit into the inventory button and then celebrates it in the inventory. PickUp plays
 * the flight on a screen copy, hides the copy and hands over to Celebrate, which opens the menu on
 * the outfit's layer, swells and pops its slot, throws confetti and selects the slot. Input to the
 * menu is locked for the whole celebration and given back however it ends.
 */
#include "world/pickups/animators/BoardPieceItemOutfitAnimator.h"

#include "engine/base/Finally.h"
#include "engine/graphics/Camera.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "legacy/tweens/AnimationUtils.h"
#include "ui/inventory/InventoryItemViewer.h"
#include "ui/inventory/InventoryLayerView.h"
#include "ui/inventory/InventoryMenuView.h"
#include "ui/inventory/InventorySlotView.h"
#include "ui/inventory/InventoryView.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/ItemSorting.h"

namespace VEXO::Castellune {

namespace {

/// The share of the appearance after which the outfit's own sound plays.
constexpr float SoundShare = 0.7F;

// The slot trembles and swells, pops, and then bounces back.
constexpr float PauseBeforeTrembling = 1.0F;
constexpr float TrembleTime = 1.0F;
constexpr float TrembleSize = 0.01F;
constexpr float SwellTime = 0.6F;
// This and PoppedScale multiply the slot's own scale: a slot at 1 swells to 1.15, pops to 1.35 and
// bounces back to 1.
constexpr float SwollenScale = 1.15F;
constexpr float PopTime = 0.25F;
constexpr float PoppedScale = 1.35F;
constexpr float PauseAfterPop = 0.2F;
constexpr float BounceBackTime = 0.5F;
// Counts from the start of the bounce, so it has to be longer than BounceBackTime for the slot to
// come to rest before the menu is unlocked.
constexpr float AdmiringTime = 1.5F;

/// From the middle of the screen, in halves of its size: over the figures that wear the outfit.
const Vec2 ConfettiPlace{0.5F, -0.1F};

}  // namespace

void BoardPieceItemOutfitAnimator::Describe(TypeBuilder<BoardPieceItemOutfitAnimator>& type)
{
    using Self = BoardPieceItemOutfitAnimator;
    type.Base<FlightAnimator>()
        .Inject(&Self::inventorySystem)
        .Field("inventoryMenu", &Self::inventoryMenu)
        .Field("inventoryButton", &Self::inventoryButton)
        .Field("explosionPrefab", &Self::explosionPrefab)
        .Field("audioOutfit", &Self::audioOutfit)
        .Field("audioInventoryGo", &Self::audioInventoryGo)
        .Field("audioInventoryBump", &Self::audioInventoryBump);
}

Routine BoardPieceItemOutfitAnimator::PickUp(Handle<BoardPieceItem> pieceItem)
{
    const Asset<Item> outfit = pieceItem->GetItem();
    const ScreenCopy copy(*pieceItem, ItemSorting::OnScreen);
    Appear(copy, 0.0F, copy.transform().LocalScale().x * appearScaleFactor);
    Play(audioInventoryGo);
    // The two waits split appearTime: at the default 0.15, the outfit's sound comes after 0.105
    // seconds, and 0.045 remain.
    co_await Seconds(appearTime * SoundShare);
    Play(audioOutfit);
    co_await Seconds(appearTime * (1.0F - SoundShare));
    co_await Seconds(waitTime);

    FlyTo(copy.transform(), inventoryButton->transform().Position());
    Play(audioInventoryGo);
    co_await Seconds(disappearTime);

    copy.object().SetActive(false);
    co_await Celebrate(outfit);
}

Routine BoardPieceItemOutfitAnimator::Celebrate(Asset<Item> outfit)
{
    using namespace AnimationUtils;

    Play(audioInventoryBump);
    // Set up before the menu is locked, so no way out of the routine leaves it locked. The guard
    // holds its own handle to the menu, so it does not need this animator, and tests it in case
    // the menu is gone.
    const Finally unlock([menu = inventoryMenu] {
        if (menu) {
            menu->SetInteractable(true);
        }
    });
    const Handle view = inventoryMenu->GetInventoryView();
    inventoryMenu->AnimateVisible(true);
    inventoryMenu->SetInteractable(false);
    // The viewer, the tab and the layer below all go by the item type, so that the slot to be
    // animated lies in the layer on show.
    inventoryMenu->GetInventoryItemViewer()->SetCurrentItemType(outfit->GetItemType());
    view->SetLayerTabSelected(view->GetLayerTab(outfit->GetItemType()));
    co_await Bump(inventoryButton);
    co_await Seconds(BumpTime);

    const Handle layer = &view->GetLayer(outfit->GetItemType());
    const Handle slot = layer->GetSlot(inventorySystem->GetInventory()->GetItemSlot(outfit));
    const Handle place = &slot->transform();
    // Read once, before any tween. The later scales are multiples of this value, so the last tween
    // returns the slot exactly to it.
    const float scale = place->LocalScale().x;
    co_await Seconds(PauseBeforeTrembling);

    // Runs alongside the scaling: swelling, popping and the pause take 0.6 + 0.25 + 0.2 = 1.05
    // seconds, so the trembling of 1 second is over just before the confetti.
    Start(Shake(place, TrembleTime, TrembleSize));
    co_await Scale(place, scale, scale * SwollenScale, SwellTime, Ease::Linear);
    co_await Scale(place, scale * SwollenScale, scale * PoppedScale, PopTime, Ease::BackOut);
    co_await Seconds(PauseAfterPop);

    ThrowConfetti();
    layer->SetSelected(slot);
    Start(Scale(place, scale * PoppedScale, scale, BounceBackTime, Ease::BounceOut));
    co_await Seconds(AdmiringTime);
}

void BoardPieceItemOutfitAnimator::ThrowConfetti() const
{
    if (explosionPrefab) {
        const Rect view = Camera::MainView();
        Transform& confetti = Instantiate(explosionPrefab).transform();
        confetti.SetLocalScale(Vec3(1.0F));
        // Halving the size makes the place a share of the way from the middle to the edge. In a
        // view of 16 by 10 around the origin, the confetti lands at (4, -0.5).
        confetti.SetPosition(Vec3(view.Center() + view.Size() * 0.5F * ConfettiPlace, 0.0F));
    }
}

}  // namespace VEXO::Castellune
