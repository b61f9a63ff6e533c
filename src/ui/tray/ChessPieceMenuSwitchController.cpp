/*
 * Turns a press on a tray entry into a switch of the current piece, followed by a one-second
 * cheer. The controller is on the tray's list only while enabled. The cheer runs as a routine of
 * the tray, and feedback keeps hold of it so that the next press can cut it short.
 */
#include "ui/tray/ChessPieceMenuSwitchController.h"

#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "presentation/animators/BoardPieceAnimator.h"

namespace VEXO::Castellune {

namespace {

constexpr float HappySeconds = 1.0F;

void SetHappy(const Handle<BoardPiece>& piece, bool happy)
{
    if (piece && piece->Animator() != nullptr) {
        piece->Animator()->SetHappy(happy);
    }
}

Routine Cheer(Handle<BoardPiece> piece)
{
    SetHappy(piece, true);
    co_await Seconds(HappySeconds);
    SetHappy(piece, false);
}

}  // namespace

ChessPieceMenuSwitchController::ChessPieceMenuSwitchController(BoardPieceSwitcher* switcher,
                                                               ChessPieceMenuView* chessPieceMenu)
    : switcher(switcher), chessPieceMenu(chessPieceMenu)
{
}

ChessPieceMenuSwitchController::~ChessPieceMenuSwitchController()
{
    // The tray holds a bare pointer to this object, which must not outlast it.
    Enable(false);
}

void ChessPieceMenuSwitchController::Enable(bool value)
{
    if (std::exchange(enabled, value) == value || !chessPieceMenu) {
        return;
    }
    if (enabled) {
        chessPieceMenu->AddController(*this);
    } else {
        chessPieceMenu->RemoveController(*this);
    }
}

void ChessPieceMenuSwitchController::OnPointerDown(ChessPieceView& entry, Vec3 /*position*/)
{
    // The tray outlives the boards of a world.
    if (!switcher || switcher->CurrentPiece() == nullptr) {
        return;
    }
    // Pressing the entry of the piece already in play switches nothing, but still starts a cheer.
    if (switcher->CurrentPiece()->PieceName() != entry.PieceID()) {
        switcher->SwitchPiece(entry.PieceID());
    }
    // A cheer stopped midway never reaches its own SetHappy(false), so the earlier piece is calmed
    // here. The current piece is then read anew, as the switch may have replaced it.
    SetHappy(currentPiece, false);
    feedback.Stop();
    currentPiece = switcher->CurrentPiece();
    feedback = chessPieceMenu->Start(Cheer(currentPiece));
}

}  // namespace VEXO::Castellune
