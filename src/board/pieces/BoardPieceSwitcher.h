// The piece that the child controls on a board, and the kinds it can turn into.
#pragma once

#include <string_view>
#include <vector>

#include "board/chess/BoardMove.h"

namespace VEXO::Castellune {

class PieceSwitcherConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<PieceSwitcherConfig>& type);

    Asset<BoardPieceConfig> defaultPieceConf;
    std::vector<Asset<BoardPieceConfig>> piecesConfig;
};

class BoardPieceSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<BoardPieceSwitcher>& type);

    PieceSwitcherConfig* Config() const { return config; }
    BoardPiece* CurrentPiece() const { return currentPiece; }
    BoardPieceConfig* CurrentConfig() const { return currentConfig; }

    /// With `configure` the piece takes the default kind. Raises nothing.
    void SetCurrentPiece(BoardPiece* piece, bool configure);
    /// Does nothing when the piece already has that kind's name.
    void SwitchPiece(BoardPieceConfig* kind);
    /// Does nothing when no kind on offer has that name.
    void SwitchPiece(std::string_view pieceName);

    const std::vector<BoardMove>& PlayerMoves() const { return playerMoves; }
    void AddMove(const BoardMove& move) { playerMoves.push_back(move); }
    void RemoveMove(const BoardMove& move);

    Event<BoardPiece&> OnPieceSwitch;

private:
    Asset<PieceSwitcherConfig> config;
    Handle<BoardPiece> currentPiece;
    Asset<BoardPieceConfig> currentConfig;
    std::vector<BoardMove> playerMoves;
};

}  // namespace VEXO::Castellune
