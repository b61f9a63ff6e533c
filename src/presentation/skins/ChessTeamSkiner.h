// The skins of one chess team, or of one outfit.
#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {

class BishopSkin;
class BoardPieceRenderer;
class BoardPieceSkinner;
class KingSkin;
class KnightSkin;
class PawnSkin;
class PieceSkinBase;
class QueenSkin;
class RookSkin;

/// `up` chooses between the two pawns. Where there is no skin for a piece, it keeps the one it wears.
class ChessTeamSkiner final : public DataAsset {
public:
    static void Describe(TypeBuilder<ChessTeamSkiner>& type);

    /// For a one-letter name in lower case; null for any other text.
    PieceSkinBase* GetSkin(std::string_view pieceName, bool up) const;

    /// Tells the kind of piece from the name of the skinner's object.
    void Skin(BoardPieceSkinner* skinner, bool up) const;
    void SkinPiece(BoardPieceRenderer* pieceRenderer, bool up) const;
    /// Dresses the first skinner at or below an object.
    void SkinPiece(SceneObject* figure, std::string_view pieceName, bool up) const;

private:
    Asset<PawnSkin> m_PawnSkin;
    Asset<PawnSkin> m_PawnUpSkin;
    Asset<BishopSkin> m_BishopSkin;
    Asset<RookSkin> m_RookSkin;
    Asset<KnightSkin> m_KnightSkin;
    Asset<QueenSkin> m_QueenSkin;
    Asset<KingSkin> m_KingSkin;
};

}  // namespace VEXO::Castellune
