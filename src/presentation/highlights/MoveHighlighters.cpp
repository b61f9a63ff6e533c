/*
 * Turns the cells that a piece can reach into lists of spots, links and markers. Each drawing
 * style asks Reach for the cells, sees each one through a HintTarget and appends records to its
 * result. HilighterLeader chooses by piece name: it passes pawns and knights to the assets linked
 * for them and draws the remaining pieces itself. The kinds without a rule share one throwing
 * ComputeCells. No highlighter here keeps anything between calls.
 */
#include "presentation/highlights/MoveHighlighters.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {
namespace {

// One landing cell, relative to the knight, with the angles in degrees for the link that leads
// there from the elbow and for its spot.
struct KnightJump {
    Vec2i offset;
    float linkAngle;
    float spotAngle;
};

struct KnightArm {
    Vec2i elbow;
    float angle;
    KnightJump jumps[2];
};

// A link extends from its pivot towards -x, so its angle is opposite to the way it runs: -90 sends
// the first arm up to (0, 2). From there 0 leads left to (-1, 2), where the spot, which points
// towards +x, needs 180 to face the same way.
const KnightArm KnightArms[] = {
    {{0, 2}, -90, {{{-1, 2}, 0, 180}, {{1, 2}, 180, 0}}},
    {{0, -2}, 90, {{{-1, -2}, 0, 180}, {{1, -2}, 180, 0}}},
    {{-2, 0}, 0, {{{-2, 1}, -90, 90}, {{-2, -1}, 90, -90}}},
    {{2, 0}, 180, {{{2, 1}, -90, 90}, {{2, -1}, 90, -90}}},
};

constexpr float KnightArmLength = 2.0F;
constexpr float StraightPreyGap = 0.4F;

}  // namespace

void GenericHilight::Describe(TypeBuilder<GenericHilight>& type)
{
    type.Base<MarkerHighlighter>().Field("pawnMoves", &GenericHilight::pawnMoves);
}

HintList GenericHilight::ComputeCells(BoardPiece& piece, Board& board, bool /*hideFreeCells*/)
{
    HintList result;
    for (const Vec3i& cell : Reach(piece, board, attackPattern)) {
        const HintTarget target(piece, board, cell);
        result.push_back(Spot(freeCell, target.centre, 0.0F, spotColor));
        // Each cell's link covers just the step before it, so the links of consecutive cells on a
        // ray join into one line.
        result.push_back(Link(link, target.centre, target.angle, target.isDiagonal ? DiagonalLength : 1.0F, linkColor));
        if (newBoard && target.isOnAnotherBoard) {
            result.push_back(Marker(newBoard, target.centre));
        }
        if (target.hasPrey) {
            result.push_back(Marker(attakableCell, target.centre));
        } else if (freeCellOver && target.isCovered) {
            result.push_back(Spot(freeCellOver, target.centre, 0.0F, spotColor));
        }
    }
    return result;
}

void PawnMovesHillight::Describe(TypeBuilder<PawnMovesHillight>& type)
{
    type.Base<MarkerHighlighter>()
        .Field("linkDotted", &PawnMovesHillight::linkDotted)
        .Field("arrow", &PawnMovesHillight::arrow)
        .Field("arrowOver", &PawnMovesHillight::arrowOver)
        .Field("atkSpotColor", &PawnMovesHillight::atkSpotColor)
        .Field("atkLinkColor", &PawnMovesHillight::atkLinkColor)
        .Field("blinkAttak", &PawnMovesHillight::blinkAttak)
        .Field("movePattern", &PawnMovesHillight::movePattern)
        .Field("displayNewBoard", &PawnMovesHillight::displayNewBoard)
        .Field("useDottedLinks", &PawnMovesHillight::useDottedLinks);
}

HintList PawnMovesHillight::ComputeCells(BoardPiece& piece, Board& board, bool /*hideFreeCells*/)
{
    HintList result;
    if (movePattern) {
        ComputeCellsMoves(piece, board, result);
    }
    if (attackPattern) {
        ComputeCellsAttack(piece, board, result);
    }
    return result;
}

void PawnMovesHillight::ComputeCellsMoves(BoardPiece& piece, Board& board, HintList& result) const
{
    for (const Vec3i& cell : Reach(piece, board, false)) {
        const HintTarget target(piece, board, cell);
        // For an offset of (1, 1), about 1.414 long, the anchor lies 0.5 short of the centre and
        // thus about 0.914 from the piece, which a link of length 1 covers.
        const Vec3 anchor = target.isDiagonal ? target.Before(DiagonalPreyGap) : target.centre;
        if (!target.isOnAnotherBoard || displayNewBoard) {
            result.push_back(Spot(freeCell, anchor, target.angle, spotColor));
            result.push_back(Link(link, anchor, target.angle, 1.0F, linkColor));
        }
        // Outside the condition, so a prey on another board can be marked even when
        // displayNewBoard is off.
        AddMarkers(target, Spot(freeCellOver, anchor, target.angle, spotColor), result);
    }
}

void PawnMovesHillight::ComputeCellsAttack(BoardPiece& piece, Board& board, HintList& result) const
{
    for (const Vec3i& cell : Reach(piece, board, true)) {
        const HintTarget target(piece, board, cell);
        const Vec3 anchor =
            target.isDiagonal ? target.Before(target.hasEatableOccupant ? DiagonalPreyGap : FreeGap) : target.centre;
        if (!target.isOnAnotherBoard || displayNewBoard) {
            const bool dotted = useDottedLinks && !target.hasEatableOccupant;
            result.push_back(Spot(arrow, anchor, target.angle, atkSpotColor));
            result.push_back(Link(dotted ? linkDotted : link, anchor, target.angle, 1.0F, atkLinkColor));
        }
        AddMarkers(target, Spot(arrowOver, anchor, target.angle, atkSpotColor), result);
    }
}

void PawnMovesHillight::AddMarkers(const HintTarget& target, const BoardHilightInfo& over, HintList& result) const
{
    if (target.isOnAnotherBoard && newBoard && displayNewBoard) {
        result.push_back(Marker(newBoard, target.centre));
    }
    // The prey marker wins over the covered spot. Without an attakableCell tile, a covered cell
    // still gets `over`, provided that has a tile.
    if (attakableCell && target.hasPrey) {
        result.push_back(Marker(attakableCell, target.centre, blinkAttak));
    } else if (over.tile && target.isCovered) {
        result.push_back(over);
    }
}

void KnightMovesHillight::Describe(TypeBuilder<KnightMovesHillight>& type)
{
    type.Base<MarkerHighlighter>().Field("blinkAttak", &KnightMovesHillight::blinkAttak);
}

HintList KnightMovesHillight::ComputeCells(BoardPiece& piece, Board& board, bool /*hideFreeCells*/)
{
    const std::vector<Vec3i> cells = Reach(piece, board, attackPattern);
    // The links test jumps relative to the knight's cell at the same z, whereas the loop below
    // looks for prey in every reached cell.
    HintList result = ComputeLinks(board.CellToWorldCentered(piece.Cell()), [&](Vec2i jump) {
        return std::ranges::find(cells, piece.Cell() + Vec3i(jump, 0)) != cells.end();
    });
    for (const Vec3i& cell : cells) {
        if (const HintTarget target(piece, board, cell); target.hasPrey) {
            result.push_back(Marker(attakableCell, target.centre, blinkAttak));
        }
    }
    return result;
}

HintList KnightMovesHillight::ComputeLinks(Vec3 knightPos, const std::function<bool(Vec2i jump)>& canJump) const
{
    HintList result;
    for (const KnightArm& arm : KnightArms) {
        // One arm serves both jumps and is drawn once if either is possible. When only (1, 2) can
        // be reached, that gives the arm up, a link from the elbow to the right and a spot at (1,
        // 2).
        if (std::ranges::any_of(arm.jumps, canJump, &KnightJump::offset)) {
            result.push_back(Link(link, knightPos, arm.angle, KnightArmLength, linkColor));
        }
        for (const KnightJump& jump : arm.jumps) {
            if (canJump(jump.offset)) {
                // Table offsets are added to a world position, so one cell counts as one world
                // unit.
                result.push_back(Link(link, knightPos + Vec3(arm.elbow, 0), jump.linkAngle, 1.0F, linkColor));
                result.push_back(Spot(freeCell, knightPos + Vec3(jump.offset, 0), jump.spotAngle, spotColor));
            }
        }
    }
    return result;
}

void HilighterLeader::Describe(TypeBuilder<HilighterLeader>& type)
{
    type.Base<MarkerHighlighter>()
        .Field("pawnMoves", &HilighterLeader::pawnMoves)
        .Field("knightMoves", &HilighterLeader::knightMoves)
        .Field("blinkAttak", &HilighterLeader::blinkAttak)
        .Field("debugtest", &HilighterLeader::debugtest);
}

// Diagonals stop 0.5 or 0.1 before the centre, depending on an eatable occupant. For a straight
// offset of (3, 0) the spot lies at 2.6 with a prey and at 2.9 without. Offsets in between, such
// as (1, 2), keep the centre.
Vec3 HilighterLeader::SpotAnchor(const HintTarget& target)
{
    if (target.isDiagonal) {
        return target.Before(target.hasEatableOccupant ? DiagonalPreyGap : FreeGap);
    }
    if (!target.isStraight) {
        return target.centre;
    }
    if (target.hasPrey) {
        return target.Before(StraightPreyGap);
    }
    // Right above the piece, a spot that came any closer would be hidden by its head.
    const bool isOverhead = target.offset.y > 0.0F && glm::length(target.offset) <= 1.0F;
    return isOverhead ? target.centre : target.Before(FreeGap);
}

HintList HilighterLeader::ComputeCells(BoardPiece& piece, Board& board, bool hideFreeCells)
{
    // Both linked highlighters ignore the last argument, so hideFreeCells has no effect on pawns
    // and knights. Each link has to be set where such a piece can be shown.
    if (piece.PieceName() == "p") {
        return pawnMoves->ComputeCells(piece, board, false);
    }
    if (piece.PieceName() == "n") {
        return knightMoves->ComputeCells(piece, board, false);
    }

    HintList result;
    bool isFirst = true;
    for (const Vec3i& cell : Reach(piece, board, attackPattern)) {
        const HintTarget target(piece, board, cell);
        const Vec3 anchor = SpotAnchor(target);
        // The board marker replaces the spot and appears even with hideFreeCells. Together with
        // the prey marker below it is all that remains when free cells are hidden.
        if (target.isOnAnotherBoard && newBoard) {
            result.push_back(Marker(newBoard, target.centre));
        } else if (!target.isOnAnotherBoard && !hideFreeCells) {
            result.push_back(Spot(freeCell, anchor, target.angle, spotColor));
        }
        if (!hideFreeCells) {
            const float length = target.isDiagonal && !isFirst ? DiagonalLength : 1.0F;
            result.push_back(Link(link, target.isDiagonal ? anchor : target.centre, target.angle, length, linkColor));
        }
        if (attakableCell && target.hasPrey) {
            result.push_back(Marker(attakableCell, target.centre, blinkAttak));
        } else if (freeCellOver && target.isCovered && !hideFreeCells) {
            result.push_back(Spot(freeCellOver, anchor, target.angle, spotColor));
        }
        isFirst = false;
    }
    return result;
}

void RulelessHighlighter::Describe(TypeBuilder<RulelessHighlighter>& type)
{
    type.Base<BoardHighlighter>();
}

HintList RulelessHighlighter::ComputeCells(BoardPiece&, Board&, bool)
{
    // The message carries the asset's name, so the content that uses it can be found.
    throw NotSupportedError("The highlighter " + name + " has no rule for drawing hints");
}

void BishopMovesHillight::Describe(TypeBuilder<BishopMovesHillight>& type)
{
    type.Base<RulelessHighlighter>();
}

void QueenMovesHillight::Describe(TypeBuilder<QueenMovesHillight>& type)
{
    type.Base<RulelessHighlighter>();
}

void RookMovesHillight::Describe(TypeBuilder<RookMovesHillight>& type)
{
    type.Base<RulelessHighlighter>();
}

void KingMovesHillight::Describe(TypeBuilder<KingMovesHillight>& type)
{
    type.Base<RulelessHighlighter>().Field("attackPattern", &KingMovesHillight::attackPattern);
}

void ChessPieceHilighter::Describe(TypeBuilder<ChessPieceHilighter>& type)
{
    type.Base<DataAsset>();
}

}  // namespace VEXO::Castellune
