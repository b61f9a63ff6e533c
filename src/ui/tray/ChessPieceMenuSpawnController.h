/*
 * Joins the tray on start and leaves it on destruction, handling the three drag gestures while the
 * press falls to the empty handler of the base.
 */
#pragma once

#include <vector>

#include "board/Fwd.h"
#include "ui/tray/ChessPieceMenuView.h"

namespace VEXO::Castellune {

class ChessTeamSkiner;

/// Shows a piece under the finger that drags an entry out of the tray. Letting go places nothing.
class ChessPieceMenuSpawnController final : public ChessPieceMenuViewController {
public:
    static void Describe(TypeBuilder<ChessPieceMenuSpawnController>& type);

    // Replaces an earlier plug. Null is allowed, and is what OnStart passes.
    void Plug(Board* target);
    void UnPlug();

    void OnBeginDrag(ChessPieceView& entry, Vec3 position) override;
    void OnDrag(ChessPieceView& entry, Vec3 position) override;
    void OnEndDrag(ChessPieceView& entry, Vec3 position) override;

private:
    void OnStart() override { Plug(nullptr); }
    void OnDestroyed() override { UnPlug(); }

    // Without a piece it changes nothing, so it can be called at any time.
    void DropPiece();

    Handle<ChessPieceMenuView> chessPieceMenu;
    Asset<ChessTeamSkiner> chessTeamSkinner;
    Handle<SceneObject> spawnPoint;
    Handle<BoardPiece> boardPiecePrefab;
    std::vector<Asset<BoardPieceConfig>> piecesConfig;
    Handle<Transform> rootDrag;

    // Null while no piece is shown, in which case OnDrag does nothing.
    Handle<BoardPiece> currentPiece;
    Handle<Board> board;
};

}  // namespace VEXO::Castellune
