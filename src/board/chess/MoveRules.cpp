/*
 * Works out where a piece may go from two lists of rules: `directions` are slid along step by
 * step, `relativesPositions` are single jumps. Both go through `ValidateCell`, which surveys the
 * cell, adds it to the caller's list if the rule accepts it, and tells whether a slide may go on.
 * `GetMoves` runs through both lists, `Reaches` tries just the rules that could hit one target.
 */
#include "board/chess/MoveRules.h"

#include "board/model/IBoard.h"
#include "board/pieces/IBoardPiece.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void RelativesPos::Describe(TypeBuilder<RelativesPos>& type)
{
    type.Field("m_Pos", &RelativesPos::m_Pos)
        .Field("m_ConsiderEnnemies", &RelativesPos::m_ConsiderEnnemies)
        .Field("m_OnlyOnFreeCell", &RelativesPos::m_OnlyOnFreeCell)
        .Field("m_OnlyIfEnnemies", &RelativesPos::m_OnlyIfEnnemies)
        .Field("m_SimulatePrey", &RelativesPos::m_SimulatePrey)
        .Field("m_FirstMoveOnly", &RelativesPos::m_FirstMoveOnly)
        .Field("m_MaxDirLenght", &RelativesPos::m_MaxDirLenght);
}

struct MoveRules::Occupancy {
    bool hasFriend = false;
    bool hasEnemy = false;
    bool walkable = true;
    /// Pieces of a sub-board that is not merged into the board can be neither taken nor passed.
    bool onOtherBoard = false;
};

void MoveRules::GetMoves(IBoardPiece& piece, IBoard& board, int depth, CellList& positions) const
{
    if (ContainerOf(piece, board) == nullptr) {
        return;
    }
    for (const RelativesPos& entry : directions) {
        ComputeDirectionMoves(piece, board, entry.m_Pos, positions, entry, depth);
    }
    const Vec3i origin = OriginOf(piece, board);
    for (const RelativesPos& entry : relativesPositions) {
        ValidateCell(origin + entry.m_Pos, board, piece, positions, entry, depth);
    }
}

bool MoveRules::Reaches(IBoardPiece& piece, IBoard& board, int depth, Vec3i target) const
{
    const Vec3i offset = target - OriginOf(piece, board);
    CellList positions;
    for (const RelativesPos& entry : directions) {
        const Vec3i& step = entry.m_Pos;
        // The step has to be parallel to the offset and point the same way, by x and y alone. Step
        // (1,1) with offset (3,3) gives 3 == 3 and 6 > 0, so it is slid; offset (-2,-2) gives -4
        // and is skipped. Step (2,0) passes for offset (3,0) but lands on 2 and 4, so the count at
        // the end still decides.
        if (step.x * offset.y == step.y * offset.x && step.x * offset.x + step.y * offset.y > 0) {
            ComputeDirectionMoves(piece, board, step, positions, entry, depth);
        }
    }
    for (const RelativesPos& entry : relativesPositions) {
        if (entry.m_Pos == offset) {
            ValidateCell(target, board, piece, positions, entry, depth);
        }
    }
    return !positions.empty() && std::ranges::count(positions, target) > 0 && ContainerOf(piece, board) != nullptr;
}

void MoveRules::ComputeDirectionMoves(IBoardPiece& piece, IBoard& board, Vec3i direction, CellList& positions,
                                      const RelativesPos& entry, int depth) const
{
    // A slide that goes nowhere would never reach the edge.
    if (Vec2i(direction) == Vec2i()) {
        return;
    }
    const Vec3i origin = OriginOf(piece, board);
    // Zero or less means no limit; the slide then ends when `ValidateCell` meets a cell that is
    // not navigable or not free.
    for (int step = 1; entry.m_MaxDirLenght <= 0 || step <= entry.m_MaxDirLenght; ++step) {
        if (!ValidateCell(origin + direction * step, board, piece, positions, entry, depth)) {
            return;
        }
    }
}

// The result says whether a slide may pass, not whether the cell was accepted: an enemy's cell can
// be accepted and still returns false.
bool MoveRules::ValidateCell(Vec3i cell, IBoard& board, IBoardPiece& piece, CellList& positions,
                             const RelativesPos& entry, int depth) const
{
    if ((entry.m_FirstMoveOnly && piece.HasMove()) || !board.IsNavigableCell(cell, true)) {
        return false;
    }
    Occupancy there = Survey(cell, board, piece);
    if (entry.m_SimulatePrey && !there.onOtherBoard) {
        // Replaces the whole survey, friends included, so a friend no longer blocks the cell, and
        // a slide ends here.
        there = {.hasEnemy = true};
    }

    const bool occupied = there.hasFriend || there.hasEnemy;
    const bool free = there.walkable && !occupied;
    // On another board both teams block; on this one a friend does, while an enemy can be taken.
    const bool blocked = there.onOtherBoard ? occupied : there.hasFriend;
    bool accepted = !blocked && (there.walkable || there.hasEnemy);
    if (entry.m_OnlyIfEnnemies) {
        accepted = there.hasEnemy && !blocked;
    } else if (entry.m_OnlyOnFreeCell) {
        accepted = free;
    }

    // The attack is asked about at depth + 1, so replies judged at depth 1 skip this filter
    // instead of asking in turn without end.
    if (accepted && !(removeWeakCell && depth <= 0 && WouldBeAttacked(piece, cell, board, depth + 1))) {
        positions.push_back(cell);
    }
    return free;
}

MoveRules::Occupancy MoveRules::Survey(Vec3i cell, IBoard& board, const IBoardPiece& piece) const
{
    Occupancy there;
    for (const IBoardPiece* occupant : OccupantsOf(cell, board)) {
        // A piece that is neither eatable nor of the chess type counts for no team, and matters
        // here if it cannot be walked on.
        if (occupant->Eatable() || occupant->Type() == chessPieceType.get()) {
            (occupant->Team() == piece.Team() ? there.hasFriend : there.hasEnemy) = true;
        } else if (!occupant->Walkable()) {
            there.walkable = false;
        }
        there.onOtherBoard |= ContainerOf(*occupant, board)->GetSelf() != &board;
    }
    return there;
}

}  // namespace VEXO::Castellune
