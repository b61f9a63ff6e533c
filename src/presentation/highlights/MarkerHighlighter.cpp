/*
 * Measures a reachable cell against the piece and builds the marker records from which the derived
 * highlighters compose their hints. Reach supplies the cells, HintTarget settles direction and
 * occupancy once per cell, and Spot, Link and Marker turn a tile and a place into a record.
 */
#include "presentation/highlights/MarkerHighlighter.h"

#include "board/chess/ChessUtils.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {

HintTarget::HintTarget(const BoardPiece& piece, Board& board, Vec3i cell)
{
    centre = board.CellToWorldCentered(cell);
    offset = centre - piece.WorldPosition();
    angle = glm::degrees(std::atan2(offset.y, offset.x));
    // Rounding to whole degrees absorbs float error before the remainder is taken. An offset of
    // (0, -2) gives -90 and is straight, (1, 1) gives 45 and is diagonal, and (1, 2) gives about
    // 63 and is neither.
    isStraight = RoundToInt(angle) % 90 == 0;
    isDiagonal = !isStraight && RoundToInt(angle) % 45 == 0;
    isOnAnotherBoard = board.GetContainer(centre, true) != &board;
    hasPrey = ChessUtils::FindPrey(piece, board, cell) != nullptr;
    const BoardPiece* occupant = board.GetPiece(cell, false);
    hasEatableOccupant = occupant != nullptr && occupant->Eatable();
    isCovered = occupant != nullptr && occupant->Walkable() && !occupant->Traversable();
}

void MarkerHighlighter::Describe(TypeBuilder<MarkerHighlighter>& type)
{
    type.Base<BoardHighlighter>()
        .Field("pieceType", &MarkerHighlighter::pieceType)
        .Field("link", &MarkerHighlighter::link)
        .Field("freeCell", &MarkerHighlighter::freeCell)
        .Field("freeCellOver", &MarkerHighlighter::freeCellOver)
        .Field("attakableCell", &MarkerHighlighter::attakableCell)
        .Field("newBoard", &MarkerHighlighter::newBoard)
        .Field("attackPattern", &MarkerHighlighter::attackPattern)
        .Field("spotRadius", &MarkerHighlighter::spotRadius)
        .Field("linkWidth", &MarkerHighlighter::linkWidth)
        .Field("spotColor", &MarkerHighlighter::spotColor)
        .Field("linkColor", &MarkerHighlighter::linkColor);
}

std::vector<Vec3i> MarkerHighlighter::Reach(BoardPiece& piece, Board& board, bool attacks)
{
    return attacks ? piece.ComputeAttacks(board) : piece.ComputeMoves(board);
}

BoardHilightInfo MarkerHighlighter::Spot(BoardObjectTile* tile, Vec3 position, float angle, Color color) const
{
    return GetBoardHilitghtInfo(position, tile, color, Vec3(spotRadius), {0.0F, 0.0F, angle}, false);
}

BoardHilightInfo MarkerHighlighter::Link(BoardObjectTile* tile, Vec3 position, float angle, float length,
                                         Color color) const
{
    // Only x is stretched by the length, so the link grows back from its pivot towards the piece
    // while its width stays. A length of 1.414 spans one diagonal step.
    return GetBoardHilitghtInfo(position, tile, color, {length, linkWidth, 1.0F}, {0.0F, 0.0F, angle}, false);
}

BoardHilightInfo MarkerHighlighter::Marker(BoardObjectTile* tile, Vec3 position, bool blink)
{
    // Neither tinted, scaled nor turned, whatever the direction of the move.
    return GetBoardHilitghtInfo(position, tile, Color::White(), Vec3(1.0F), {}, blink);
}

}  // namespace VEXO::Castellune
