/*
 * Decides for the rook and the right-facing figures when to mirror, which the base's Prepare asks
 * before each move or attack. The descriptions all name ChessPieceAnimator as base, even where
 * RightFacingAnimator stands between.
 */
#include "presentation/animators/FigureAnimators.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void ChessRookAnimator::ComputeOrientation(Vec3 from, Vec3 to)
{
    // Heading (-1, 0) mirrors, (-1, -1) does not.
    SetMirrored(to.x < from.x && to.y >= from.y);
}

void RightFacingAnimator::ComputeOrientation(Vec3 from, Vec3 to)
{
    // Straight up, (0, 1), stays unmirrored; (0, -1) and a move of no length mirror.
    SetMirrored(to.x < from.x || (to.x == from.x && to.y <= from.y));
}

void ChessKnightAnimator::Describe(TypeBuilder<ChessKnightAnimator>& type)
{
    type.Base<ChessPieceAnimator>();
}

void ChessRookAnimator::Describe(TypeBuilder<ChessRookAnimator>& type)
{
    type.Base<ChessPieceAnimator>();
}

void ChessBishopAnimator::Describe(TypeBuilder<ChessBishopAnimator>& type)
{
    type.Base<ChessPieceAnimator>();
}

void ChessPawnAnimator::Describe(TypeBuilder<ChessPawnAnimator>& type)
{
    type.Base<ChessPieceAnimator>();
}

void ChessQueenAnimator::Describe(TypeBuilder<ChessQueenAnimator>& type)
{
    type.Base<ChessPieceAnimator>();
}

void ChessKingAnimator::Describe(TypeBuilder<ChessKingAnimator>& type)
{
    type.Base<ChessPieceAnimator>();
}

void AnimalsAnimator::Describe(TypeBuilder<AnimalsAnimator>& type)
{
    type.Base<ChessPieceAnimator>();
}

}  // namespace VEXO::Castellune
