/*
 * Brings pieces onto the board in turn, each flying from the tray entry of its kind to where it
 * stands. The entry dips first; then the piece is switched on, cheers, and grows while it flies.
 * Growth and flight are started but not awaited, so the next entry dips while the last piece is
 * still in the air.
 */
#include "rules/battle/BoardPiecePoper.h"

#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "shell/audio/AudioSystem.h"
#include "shell/audio/AudioTrigger.h"
#include "ui/tray/ChessPieceMenuView.h"

namespace VEXO::Castellune {
namespace {

constexpr float DipScale = 0.5F;
constexpr float DipTime = 0.2F;
constexpr float RiseTime = 0.45F;
constexpr float FlightTime = 0.4F;
constexpr float CheerTime = 1.0F;

// Waits for the same dip as PopPiece_LL does, but as a routine of its own, so the rise does not
// hold up the flight.
Routine RiseAfter(Task dip, Handle<Transform> entry)
{
    co_await dip;
    co_await AnimationUtils::Scale(entry, DipScale, 1.0F, RiseTime, Ease::BounceOut);
}

}  // namespace

void BoardPiecePoper::Describe(TypeBuilder<BoardPiecePoper>& type)
{
    // The tray is injected because it lives in another scene than the battles.
    type.Base<Component>()
        .Inject(&BoardPiecePoper::audio)
        .Inject(&BoardPiecePoper::pieceMenu)
        .Field("audioPop", &BoardPiecePoper::audioPop);
}

Routine BoardPiecePoper::PopPieces(Handle<Board> board, PieceList pieces)
{
    for (const Handle<BoardPiece>& piece : pieces) {
        co_await PopPiece_LL(board, piece);
    }
    // Counted from the last take-off: the flight lasts 0.4 seconds, which leaves about 0.6 of
    // cheering on the board.
    co_await Seconds(CheerTime);
    for (const Handle<BoardPiece>& piece : pieces) {
        piece->Animator()->SetHappy(false);
    }
}

Routine BoardPiecePoper::PopPiece_LL(Handle<Board> /*board*/, Handle<BoardPiece> piece)
{
    const Handle entry = pieceMenu->GetChessPieceView(piece->PieceName());
    if (!entry) {
        co_return;
    }
    // Drops the depth of the tray entry: one at (-3, 1.5, -10) gives a start at (-3, 1.5, 0). The
    // goal is read before the flight, which changes the piece's position.
    const Vec3 from(Vec2(entry->transform().Position()), 0.0F);
    const Vec3 to = piece->WorldPosition();

    // The rise is planned along with the dip, so that leaving the battle now does not leave the entry small.
    const Task dip = Start(AnimationUtils::Scale(&entry->transform(), 1.0F, DipScale, DipTime, Ease::QuadOut));
    Start(RiseAfter(dip, &entry->transform()));
    co_await dip;

    piece->object().SetActive(true);
    piece->Animator()->SetHappy(true);
    if (const auto* trigger = entry->GetComponent<AudioTrigger>()) {
        audio->PlayEventAtCamera(trigger->GetAudioEvent());
    }
    audio->PlayEventAtCamera(audioPop);
    Start(AnimationUtils::Scale(&piece->transform(), 0.0F, 1.0F, FlightTime, Ease::QuadOut));
    Start(AnimationUtils::Move(&piece->transform(), from, to, FlightTime, Ease::QuadOut, true));
}

}  // namespace VEXO::Castellune
