/*
 * Picks the skin for a piece by its one-letter name and hands it to the piece's skinner. The three
 * dressing calls differ in where they get the name and the skinner; all go through GetSkin and
 * then Dress, which does nothing if either is missing. A skin of the wrong kind is ignored later,
 * by the type check in SkinnerOf.
 */
#include "presentation/skins/ChessTeamSkiner.h"

#include "board/chess/ChessPieceKinds.h"
#include "board/pieces/BoardPiece.h"
#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/renderers/BoardPieceRenderer.h"
#include "presentation/skins/BoardPieceSkinner.h"

namespace VEXO::Castellune {
namespace {

void Dress(BoardPieceSkinner* skinner, PieceSkinBase* skin)
{
    if (skinner != nullptr && skin != nullptr) {
        skinner->ApplySkin(skin);
    }
}

}  // namespace

void ChessTeamSkiner::Describe(TypeBuilder<ChessTeamSkiner>& type)
{
    type.Base<DataAsset>()
        .Field("m_PawnSkin", &ChessTeamSkiner::m_PawnSkin)
        .Field("m_PawnUpSkin", &ChessTeamSkiner::m_PawnUpSkin)
        .Field("m_BishopSkin", &ChessTeamSkiner::m_BishopSkin)
        .Field("m_RookSkin", &ChessTeamSkiner::m_RookSkin)
        .Field("m_KnightSkin", &ChessTeamSkiner::m_KnightSkin)
        .Field("m_QueenSkin", &ChessTeamSkiner::m_QueenSkin)
        .Field("m_KingSkin", &ChessTeamSkiner::m_KingSkin);
}

PieceSkinBase* ChessTeamSkiner::GetSkin(std::string_view pieceName, bool up) const
{
    // The size is tested first because front() of an empty view is undefined. Empty and longer
    // texts reach the default case: n gives the knight's skin, while knight or N gives null.
    switch (pieceName.size() == 1 ? pieceName.front() : '\0') {
        case 'p':
            // Only pawns heed up, and an unset m_PawnUpSkin gives null, not the plain pawn's skin.
            return up ? m_PawnUpSkin : m_PawnSkin;
        case 'b':
            return m_BishopSkin;
        case 'k':
            return m_KingSkin;
        case 'q':
            return m_QueenSkin;
        case 'r':
            return m_RookSkin;
        case 'n':
            return m_KnightSkin;
        default:
            return nullptr;
    }
}

void ChessTeamSkiner::Skin(BoardPieceSkinner* skinner, bool up) const
{
    // Dress tests for null too, but the object's name is read before that.
    if (skinner != nullptr) {
        Dress(skinner, GetSkin(ChessUtils::ExtractPieceId(skinner->object().name), up));
    }
}

void ChessTeamSkiner::SkinPiece(BoardPieceRenderer* pieceRenderer, bool up) const
{
    if (pieceRenderer != nullptr && pieceRenderer->Piece() != nullptr) {
        // GetSkin matches lower case only, hence ToLower.
        Dress(pieceRenderer->PieceSkinner(), GetSkin(ToLower(pieceRenderer->Piece()->PieceName()), up));
    }
}

void ChessTeamSkiner::SkinPiece(SceneObject* figure, std::string_view pieceName, bool up) const
{
    if (figure != nullptr) {
        // Where no skinner is found, Dress leaves the figure as it is.
        Dress(figure->GetComponentInChildren<BoardPieceSkinner>(), GetSkin(ToLower(pieceName), up));
    }
}

}  // namespace VEXO::Castellune
