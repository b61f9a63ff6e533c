/*
 * Both routines ignore their arguments and move nothing, yet remain coroutines, so a caller can
 * wait on them like on a real animation.
 */
#include "presentation/animators/BoardPieceAnimator.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardPieceAnimator::Describe(TypeBuilder<BoardPieceAnimator>& type)
{
    type.Base<Component>();
}

Routine BoardPieceAnimator::Move(Vec3, Vec3, float)
{
    co_await NextFrame{};
}

Routine BoardPieceAnimator::Attak(Vec3, Vec3, Handle<BoardPiece>, float)
{
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
