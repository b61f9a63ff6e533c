/*
 * Makes a piece follow a drag that starts in the tray. Once registered with the tray, it receives
 * the gestures: the start of a drag creates and dresses the piece, each move places it together
 * with the spawn point, and the end destroys it. One piece at most is held, in currentPiece, and
 * the spawn point is switched on and off with it.
 */
#include "ui/tray/ChessPieceMenuSpawnController.h"

#include <algorithm>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "core/objects/TransformExtension.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/renderers/BoardPieceRenderer.h"
#include "presentation/skins/ChessTeamSkiner.h"

namespace VEXO::Castellune {

namespace {

constexpr float DraggedScale = 1.5F;
/// How far below the finger they are, in cells.
constexpr Vec3 PieceDrop{0.0F, 0.5F, 0.0F};
constexpr Vec3 SpawnPointDrop{0.0F, 1.5F, 0.0F};

}  // namespace

void ChessPieceMenuSpawnController::Describe(TypeBuilder<ChessPieceMenuSpawnController>& type)
{
    type.Base<ChessPieceMenuViewController>()
        .Inject(&ChessPieceMenuSpawnController::chessPieceMenu)
        .Field("chessTeamSkinner", &ChessPieceMenuSpawnController::chessTeamSkinner)
        .Field("spawnPoint", &ChessPieceMenuSpawnController::spawnPoint)
        .Field("boardPiecePrefab", &ChessPieceMenuSpawnController::boardPiecePrefab)
        .Field("piecesConfig", &ChessPieceMenuSpawnController::piecesConfig)
        .Field("rootDrag", &ChessPieceMenuSpawnController::rootDrag);
}

// May be called again: UnPlug first drops the piece and the old registration, so the controller is
// listed once.
void ChessPieceMenuSpawnController::Plug(Board* target)
{
    UnPlug();
    board = target;
    chessPieceMenu->AddController(*this);
}

// The tray keeps a bare pointer to each controller, so this has to run before the controller goes.
void ChessPieceMenuSpawnController::UnPlug()
{
    DropPiece();
    if (chessPieceMenu) {
        chessPieceMenu->RemoveController(*this);
    }
}

void ChessPieceMenuSpawnController::OnBeginDrag(ChessPieceView& entry, Vec3 position)
{
    const auto config =
        std::ranges::find_if(piecesConfig, [&entry](const auto& kind) { return kind->pieceName == entry.PieceID(); });
    // An entry without a matching config shows nothing, and leaves a piece that is already being
    // dragged in place.
    if (config == piecesConfig.end()) {
        return;
    }
    DropPiece();  // Another finger may be dragging one.
    // Has to follow DropPiece, which hides the spawn point when it removes a piece.
    spawnPoint->SetActive(true);

    currentPiece = &Instantiate(boardPiecePrefab, &rootDrag->object());
    currentPiece->Configure(**config);
    if (BoardPieceAnimator* animator = currentPiece->Animator()) {
        animator->SetAgressive(true);
    }
    Transform& placement = currentPiece->transform();
    // Multiplies the scale the piece already has: 0.8 becomes 1.2.
    placement.SetLocalScale(placement.LocalScale() * DraggedScale);
    if (const Transform* shadow = TransformExtension::FindInChildren(placement, "Shadow")) {
        shadow->object().SetActive(false);
    }
    if (chessTeamSkinner) {
        chessTeamSkinner->SkinPiece(currentPiece->GetComponent<BoardPieceRenderer>(), false);
    }
    // Places the piece now; otherwise it would stay where it was created until the first move.
    OnDrag(entry, position);
}

void ChessPieceMenuSpawnController::OnDrag(ChessPieceView& /*entry*/, Vec3 position)
{
    if (currentPiece) {
        // Both hang below the drag position: at a height of 4 the spawn point is at 2.5 and the
        // piece at 3.5.
        spawnPoint->transform().SetPosition(position - SpawnPointDrop);
        currentPiece->transform().SetPosition(position - PieceDrop);
    }
}

void ChessPieceMenuSpawnController::OnEndDrag(ChessPieceView& /*entry*/, Vec3 /*position*/)
{
    DropPiece();
}

void ChessPieceMenuSpawnController::DropPiece()
{
    if (currentPiece) {
        Destroy(&currentPiece->object());
        currentPiece = nullptr;
        spawnPoint->SetActive(false);
    }
}

}  // namespace VEXO::Castellune
