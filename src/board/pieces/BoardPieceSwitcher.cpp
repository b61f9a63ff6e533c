/*
 * Tracks the piece in play, its current kind and the moves recorded for it. Switching reconfigures
 * the same piece instead of replacing it, and listeners hear of it once the new kind is in place.
 * `SetCurrentPiece` has to supply a piece before any switch, since switching reads its name.
 */
#include "board/pieces/BoardPieceSwitcher.h"

#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void PieceSwitcherConfig::Describe(TypeBuilder<PieceSwitcherConfig>& type)
{
    type.Base<DataAsset>()
        .Field("defaultPieceConf", &PieceSwitcherConfig::defaultPieceConf)
        .Field("piecesConfig", &PieceSwitcherConfig::piecesConfig);
}

void BoardPieceSwitcher::Describe(TypeBuilder<BoardPieceSwitcher>& type)
{
    type.Base<Component>()
        .Field("config", &BoardPieceSwitcher::config)
        .Field("currentPiece", &BoardPieceSwitcher::currentPiece)
        .Field("currentConfig", &BoardPieceSwitcher::currentConfig);
}

void BoardPieceSwitcher::SetCurrentPiece(BoardPiece* piece, bool configure)
{
    currentPiece = piece;
    // The default is recorded as the current kind even when `configure` is false and the piece is
    // left unchanged.
    currentConfig = config ? config->defaultPieceConf : nullptr;
    if (currentPiece && currentConfig && configure) {
        currentPiece->Configure(*currentConfig);
    }
}

void BoardPieceSwitcher::SwitchPiece(BoardPieceConfig* kind)
{
    // Compares names, not assets, so another config with the same name does not count as a switch.
    if (Handle(kind)->pieceName == currentPiece->PieceName()) {
        return;
    }
    currentPiece->Configure(*kind);
    currentConfig = kind;
    OnPieceSwitch.Raise(*currentPiece);
}

void BoardPieceSwitcher::SwitchPiece(std::string_view pieceName)
{
    for (const Asset<BoardPieceConfig>& kind : config->piecesConfig) {
        if (kind->pieceName == pieceName) {
            SwitchPiece(kind);
            return;
        }
    }
}

void BoardPieceSwitcher::RemoveMove(const BoardMove& move)
{
    // Removes only the first equal move: taking A from A, B, A leaves B, A.
    if (const auto recorded = std::ranges::find(playerMoves, move); recorded != playerMoves.end()) {
        playerMoves.erase(recorded);
    }
}

}  // namespace VEXO::Castellune
