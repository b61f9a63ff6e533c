#pragma once

#include "board/chess/ChessPieceKinds.h"
#include "shell/saves/ISaveCallbackReceiver.h"
#include "world/trading/BoardDoor.h"

namespace VEXO::Castellune {

class BoardPieceItem;
class ChessPieceAnimator;
class ChessTeamSkiner;

/// A door with a captive chess piece behind it, who joins the child's team when it is paid.
class BoardJail final : public BoardDoor, public ISaveCallbackReceiver {
public:
    static void Describe(TypeBuilder<BoardJail>& type);

    /// The captive's figure.
    ChessPieceAnimator* Prisonner() const { return prisonnerAnimator; }
    ChessTeamSkiner* Skinner() const { return skinner; }
    Transform* PrisonnerRoot() const { return prisonnerRoot; }
    /// On the jail's own object; its item is the piece that the child gains.
    const Handle<BoardPieceItem>& PieceItem() const { return pieceItem; }

    Routine Trade() override;
    Routine TradeFailure() override;

    void CheckDependencies() override;
    void RefreshDependencies() override;
    void OnBeforeSave() override {}
    void OnAfterLoad() override;

private:
    void OnCreated() override;
    void OnStart() override;

    Handle<Transform> prisonnerRoot;
    Handle<BoardPieceItem> pieceItem;
    ChessPieceEnum prisonner = ChessPieceEnum::Pawn;
    Asset<ChessTeamSkiner> skinner;
    Handle<ChessPieceAnimator> prisonnerAnimator;
};

}  // namespace VEXO::Castellune
