/*
 * Plays a coin pickup on the coin object itself, not on a copy. The body jumps and grows while the
 * shadow fades, a burst goes off, the counter takes the held amount, and the body shrinks to
 * nothing. What the routine changes on the coin is noted at the start and put back at the end.
 * After each wait the handles are tested again before the coin is touched.
 */
#include "world/pickups/animators/BoardPieceItemCoinAnimator.h"

#include "core/objects/TransformExtension.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/renderers/SpriteRenderer.h"
#include "legacy/tweens/AnimationUtils.h"
#include "ui/counters/InventoryItemCounterView.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/ItemSorting.h"

namespace VEXO::Castellune {

namespace {

/// The share of the jump after which the coin bursts.
constexpr float BurstShare = 0.7F;

}  // namespace

void BoardPieceItemCoinAnimator::Describe(TypeBuilder<BoardPieceItemCoinAnimator>& type)
{
    using Self = BoardPieceItemCoinAnimator;
    type.Base<BoardPieceItemAnimator>()
        .Inject(&Self::inventorySystem)
        .Field("coins", &Self::coins)
        .Field("explosion", &Self::explosion)
        .Field("audioCoin", &Self::audioCoin)
        .Field("audioGoTo", &Self::audioGoTo)
        .Field("appearTime", &Self::appearTime)
        .Field("appearScaleFactor", &Self::appearScaleFactor)
        .Field("appearScaleEase", &Self::appearScaleEase)
        .Field("appearMoveEase", &Self::appearMoveEase)
        .Field("appearOffset", &Self::appearOffset)
        .Field("explosionOffset", &Self::explosionOffset)
        .Field("waitTime", &Self::waitTime)
        .Field("disappearTime", &Self::disappearTime);
}

Routine BoardPieceItemCoinAnimator::PickUp(Handle<BoardPieceItem> pieceItem)
{
    using namespace AnimationUtils;

    const Asset<Item> item = pieceItem->GetItem();
    const Handle coin = &pieceItem->object();
    coin->SetActive(true);
    ItemSorting::AboveBoard.ApplyTo(*coin);
    // The idle animation is stopped so that it does not work against the tweens. A coin without an
    // Animator is fine, as the handle is tested both times.
    const Handle idling = coin->GetComponentInChildren<Animator>();
    if (idling) {
        idling->SetEnabled(false);
    }
    const Handle body = TransformExtension::FindInChildren(coin->transform(), "BodyRoot");
    const Handle shadow = Handle(TransformExtension::FindInChildren(coin->transform(), "Shadow"))
                              ->GetComponentInChildren<SpriteRenderer>();
    // A world position, to match the last argument of Move below; FlightAnimator passes false
    // there, with local positions.
    const Vec3 start = body->Position();
    const float scale = body->LocalScale().x;
    const float shadowAlpha = shadow->color.a;

    Play(audioGoTo);
    Start(Scale(body, scale, scale * appearScaleFactor, appearTime, appearScaleEase));
    Start(Move(body, start, start + appearOffset, appearTime, appearMoveEase, true));
    Start(Fade(shadow, shadowAlpha, 0.0F, appearTime, appearScaleEase));
    // With the defaults, the burst comes after 0.105 of the 0.15 seconds, and the counter follows
    // at 0.25, once the jump and waitTime are over.
    co_await Seconds(appearTime * BurstShare);

    Play(audioCoin);
    if (coin) {  // Its chunk may be left at any wait; the counter must still catch up.
        Explode(explosion, *body, explosionOffset, object());
    }
    co_await Seconds(appearTime * (1.0F - BurstShare));
    co_await Seconds(waitTime);

    // The total is read only now and set as a whole, so coins picked up in quick succession each
    // show the current amount instead of adding to an old one.
    coins->UpdateCounter(inventorySystem->GetInventory()->GetHeldAmount(item), true);
    if (coin) {
        co_await Scale(body, body->LocalScale().x, 0.0F, disappearTime, Ease::Linear);
    }

    // As it lay, since undoing a lost move shows it again.
    if (coin) {
        coin->SetActive(false);
        body->SetPosition(start);
        body->SetLocalScale(Vec3(1.0F));
        shadow->color.a = shadowAlpha;
        ItemSorting::Lying.ApplyTo(*coin);
    }
    // Tested apart from the coin, because it may be null even when the coin is still there.
    if (idling) {
        idling->SetEnabled(true);
    }
}

}  // namespace VEXO::Castellune
