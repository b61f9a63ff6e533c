// What the highlighters that draw spots and links have in common.
#pragma once

#include "board/Fwd.h"
#include "presentation/highlights/BoardHighlighter.h"

namespace VEXO::Castellune {

using HintList = std::vector<BoardHilightInfo>;

/// A cell that a piece can reach, seen from the piece.
struct HintTarget {
    HintTarget(const BoardPiece& piece, Board& board, Vec3i cell);

    /// The point that lies `distance` from the centre towards the piece.
    Vec3 Before(float distance) const { return centre - offset * (distance / std::max(glm::length(offset), 1e-5F)); }

    Vec3 centre;
    /// From the piece to the centre.
    Vec3 offset;
    /// In degrees.
    float angle;
    bool isStraight;
    bool isDiagonal;
    bool isOnAnotherBoard;
    bool hasPrey;
    bool hasEatableOccupant;
    /// A piece that can be stepped on stands there, and would hide a spot on the ground.
    bool isCovered;
};

/// A link's sprite reaches one cell from its pivot towards −x, and a spot's points towards +x.
class MarkerHighlighter : public BoardHighlighter {
public:
    static void Describe(TypeBuilder<MarkerHighlighter>& type);

protected:
    static constexpr float DiagonalLength = 1.4142135F;
    /// How far a spot stays from the centre of a free cell, and from that of a cell with something to take.
    static constexpr float FreeGap = 0.1F;
    static constexpr float DiagonalPreyGap = 0.5F;

    static std::vector<Vec3i> Reach(BoardPiece& piece, Board& board, bool attacks);

    BoardHilightInfo Spot(BoardObjectTile* tile, Vec3 position, float angle, Color color) const;
    BoardHilightInfo Link(BoardObjectTile* tile, Vec3 position, float angle, float length, Color color) const;
    static BoardHilightInfo Marker(BoardObjectTile* tile, Vec3 position, bool blink = false);

    /// For designers: the family of pieces that it is meant for. It draws for any.
    Asset<BoardPieceType> pieceType;
    Asset<BoardObjectTile> link;
    Asset<BoardObjectTile> freeCell;
    Asset<BoardObjectTile> freeCellOver;
    Asset<BoardObjectTile> attakableCell;
    Asset<BoardObjectTile> newBoard;
    /// Whether the piece's attacks are shown; for all but pawns, in place of its moves.
    bool attackPattern = false;
    float spotRadius = 1.0F;
    float linkWidth = 1.0F;
    Color spotColor = Color::White();
    Color linkColor = Color::White();
};

}  // namespace VEXO::Castellune
