// The ways in which a piece's moves are drawn.
#pragma once

#include "presentation/highlights/MarkerHighlighter.h"

namespace VEXO::Castellune {

class PawnMovesHillight;

/// A spot and a link for each cell, whatever the piece.
class GenericHilight final : public MarkerHighlighter {
public:
    static void Describe(TypeBuilder<GenericHilight>& type);

    HintList ComputeCells(BoardPiece& piece, Board& board, bool hideFreeCells) override;

private:
    /// Content may set it, as on a `HilighterLeader`, but pawns are drawn like the rest.
    Asset<PawnMovesHillight> pawnMoves;
};

/// Spots for the steps, then arrows for the attacks. It shows nothing until content asks for either.
class PawnMovesHillight final : public MarkerHighlighter {
public:
    static void Describe(TypeBuilder<PawnMovesHillight>& type);

    HintList ComputeCells(BoardPiece& piece, Board& board, bool hideFreeCells) override;

private:
    void ComputeCellsMoves(BoardPiece& piece, Board& board, HintList& result) const;
    void ComputeCellsAttack(BoardPiece& piece, Board& board, HintList& result) const;
    /// The markers of another board and of a prey; without a prey, `over` where the spot would be hidden.
    void AddMarkers(const HintTarget& target, const BoardHilightInfo& over, HintList& result) const;

    Asset<BoardObjectTile> linkDotted;
    Asset<BoardObjectTile> arrow;
    Asset<BoardObjectTile> arrowOver;
    Color atkSpotColor = Color::White();
    Color atkLinkColor = Color::White();
    bool blinkAttak = false;
    bool movePattern = false;
    bool displayNewBoard = false;
    bool useDottedLinks = false;
};

/// Each jump as an L: two cells along an arm, which two jumps share, then one to the side.
class KnightMovesHillight final : public MarkerHighlighter {
public:
    static void Describe(TypeBuilder<KnightMovesHillight>& type);

    HintList ComputeCells(BoardPiece& piece, Board& board, bool hideFreeCells) override;

private:
    HintList ComputeLinks(Vec3 knightPos, const std::function<bool(Vec2i jump)>& canJump) const;

    bool blinkAttak = false;
};

/// Arrows that stop short of what they point at. It hands pawns and knights on, and alone heeds `hideFreeCells`.
class HilighterLeader final : public MarkerHighlighter {
public:
    static void Describe(TypeBuilder<HilighterLeader>& type);

    HintList ComputeCells(BoardPiece& piece, Board& board, bool hideFreeCells) override;

private:
    static Vec3 SpotAnchor(const HintTarget& target);

    Asset<PawnMovesHillight> pawnMoves;
    Asset<KnightMovesHillight> knightMoves;
    bool blinkAttak = false;
    /// For designers, to mark an asset that is on trial.
    bool debugtest = false;
};

/// The base of the kinds that have no way of drawing of their own: they throw `NotSupportedError`.
class RulelessHighlighter : public BoardHighlighter {
public:
    static void Describe(TypeBuilder<RulelessHighlighter>& type);

    HintList ComputeCells(BoardPiece& piece, Board& board, bool hideFreeCells) final;
};

class BishopMovesHillight final : public RulelessHighlighter {
public:
    static void Describe(TypeBuilder<BishopMovesHillight>& type);
};

class QueenMovesHillight final : public RulelessHighlighter {
public:
    static void Describe(TypeBuilder<QueenMovesHillight>& type);
};

class RookMovesHillight final : public RulelessHighlighter {
public:
    static void Describe(TypeBuilder<RookMovesHillight>& type);
};

class KingMovesHillight final : public RulelessHighlighter {
public:
    static void Describe(TypeBuilder<KingMovesHillight>& type);

    bool attackPattern = false;
};

class ChessPieceHilighter final : public DataAsset {
public:
    static void Describe(TypeBuilder<ChessPieceHilighter>& type);
};

}  // namespace VEXO::Castellune
