/*
 * Frees a figure from its jail when the piece is picked up, using the jail's own figure rather
 * than a copy. PickUp waits for the tray entry's layout and runs Free, which moves the figure
 * below the camera, runs Rejoice, starts the flight and waits in Arrive; back in PickUp, the entry
 * cheers. An item without a jail is only shown and sorted. The trail is shared state: Rejoice
 * shows it, OnUpdate keeps it on the figure while prisonnerTrail is set, and PickUp hides it at
 * the end.
 */
#include "world/pickups/animators/BoardPieceItemChessAnimator.h"

#include "core/objects/TransformExtension.h"
#include "engine/base/Finally.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "shell/audio/AudioTrigger.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "ui/tray/ChessPieceView.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/ChessPiece.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/ItemSorting.h"
#include "world/trading/BoardJail.h"

namespace VEXO::Castellune {

namespace {

/// The share of the appearance after which the burst goes off.
constexpr float BurstShare = 0.25F;
constexpr float EntryCheerTime = 1.0F;
constexpr float TrailFadeTime = 1.0F;

}  // namespace

void BoardPieceItemChessAnimator::Describe(TypeBuilder<BoardPieceItemChessAnimator>& type)
{
    using Self = BoardPieceItemChessAnimator;
    type.Base<FlightAnimator>()
        .Inject(&Self::inventorySystem)
        .Inject(&Self::chessPieceMenuView)
        .Field("explosion", &Self::explosion)
        .Field("trail", &Self::trail)
        .Field("appearExplosionOffset", &Self::appearExplosionOffset)
        .Field("disappearOffset", &Self::disappearOffset)
        .Field("audioChessPiece", &Self::audioChessPiece)
        .Field("audioChessPieceGo", &Self::audioChessPieceGo)
        .Field("audioChessPieceCounter", &Self::audioChessPieceCounter);
}

void BoardPieceItemChessAnimator::OnStart()
{
    if (trail) {
        // From here on the field means the copy below this object, so ShowTrail and OnUpdate never
        // touch the template.
        trail = &Instantiate(trail, &object());
        trail->transform().SetLocalScale(Vec3(1.0F));
        ShowTrail(false);
    }
}

void BoardPieceItemChessAnimator::OnUpdate()
{
    // The trail is no child of the figure, so it is moved after it each frame. Once Free clears
    // the handle, the trail is no longer moved and stays behind at the entry.
    if (prisonnerTrail && trail) {
        trail->transform().SetPosition(prisonnerTrail->Position());
    }
}

void BoardPieceItemChessAnimator::ShowTrail(bool shown) const
{
    if (trail) {
        trail->object().SetActive(shown);
    }
}

Routine BoardPieceItemChessAnimator::PickUp(Handle<BoardPieceItem> pieceItem)
{
    pieceItem->object().SetActive(true);
    const Handle jail = pieceItem->GetComponent<BoardJail>();
    if (!jail) {
        ItemSorting::OnScreenRaisedShadow.ApplyTo(pieceItem->object());
        co_return;
    }

    const Asset<ChessPiece> piece = pieceItem->GetItem().As<ChessPiece>();
    const Handle entry = chessPieceMenuView->GetChessPieceView(piece->Id());
    // Free takes the entry's position as the target of the flight, so the layout is brought up to
    // date and a frame passes before it is read.
    entry->ForceLayout();
    co_await EndOfFrame{};
    co_await Free(jail, piece, entry);

    entry->PieceAnimator()->SetHappy(true);
    Play(audioChessPieceCounter);
    co_await Seconds(EntryCheerTime);
    entry->PieceAnimator()->SetHappy(false);
    co_await Seconds(TrailFadeTime);
    ShowTrail(false);
}

Routine BoardPieceItemChessAnimator::Free(Handle<BoardJail> jail, Asset<ChessPiece> piece, Handle<ChessPieceView> entry)
{
    const Handle prisoner = jail->PrisonnerRoot();
    const Handle group = prisoner->GetComponentInChildren<SortingGroup>();
    group->sortingLayer = ItemSorting::OnScreen.bodyLayer;
    group->sortingOrder = ItemSorting::OnScreen.bodyOrder;
    if (const Transform* shadow = TransformExtension::FindInChildren(jail->Prisonner()->transform(), "Shadow")) {
        shadow->object().SetActive(false);
    }

    // Cell, position and scale are captured before the move below the camera, which changes what
    // the local values are relative to. The guard runs however the routine ends, and tests the
    // handle because the figure may be gone by then. It hides the figure first, so that its return
    // is not seen, and sets the parent before the local values.
    const Finally putBack([prisoner, cell = Handle(prisoner->object().Parent()), position = prisoner->LocalPosition(),
                           scale = prisoner->LocalScale()] {
        if (prisoner) {
            prisoner->object().SetActive(false);
            prisoner->object().SetParent(cell);
            prisoner->SetLocalPosition(position);
            prisoner->SetLocalScale(scale);
        }
    });
    // Appear and FlyTo work in the camera's local space, so the figure has to hang directly below
    // the camera before either is called.
    prisoner->object().SetParent(&CameraObject());
    prisonnerTrail = prisoner;
    jail->Prisonner()->SetHappy(true);
    co_await Rejoice(prisoner, entry);

    FlyTo(*prisoner, entry->transform().Position(), disappearOffset);
    Play(audioChessPieceGo);
    co_await Arrive(piece, entry);
    prisonnerTrail = nullptr;
}

Routine BoardPieceItemChessAnimator::Rejoice(Handle<Transform> prisoner, Handle<ChessPieceView> entry)
{
    // The factor is the final scale itself here, not a multiple of the present one: with the
    // inherited default of 4, the figure ends at 4 whatever it started from.
    Appear(*prisoner, prisoner->LocalScale().x, appearScaleFactor);
    Play(audioChessPiece);
    // The sound comes from the tray entry, and inactive children count too, since the entry may
    // not be showing yet.
    if (const auto* voice = entry->GetComponentInChildren<AudioTrigger>(Search::IncludeInactive)) {
        Play(voice->GetAudioEvent());
    }
    co_await Seconds(appearTime * BurstShare);

    if (explosion) {
        Explode(explosion, *prisoner, appearExplosionOffset, object());
    }
    ShowTrail(true);
    // Together with the wait before the burst this makes up one appearTime: at the default 0.15,
    // 0.0375 seconds before it and 0.1125 after.
    co_await Seconds(appearTime * (1.0F - BurstShare));
    co_await Seconds(waitTime);
}

Routine BoardPieceItemChessAnimator::Arrive(Asset<ChessPiece> piece, Handle<ChessPieceView> entry)
{
    const bool wasVisible = entry->Visible();
    // A visible entry changes just as the figure lands. A hidden one changes disappearTime before
    // its VisibleTime is over, and the rest is waited for below: with times of 0.1 and 0.5, that
    // is 0.4 and then 0.1 seconds.
    co_await Seconds(wasVisible ? disappearTime : entry->VisibleTime() - disappearTime);
    entry->SetState(true, inventorySystem->GetInventory()->GetHeldAmount(piece), true);
    if (!wasVisible) {
        co_await Seconds(disappearTime);
    }
}

}  // namespace VEXO::Castellune
