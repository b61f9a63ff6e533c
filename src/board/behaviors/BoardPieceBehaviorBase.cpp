/*
 * Supplies the fallbacks, so that a behaviour overrides just what differs: `BehaviorPrisoner` and
 * `BehaviorSpikes` replace the routine and keep this `CanBehave`.
 */
#include "board/behaviors/BoardPieceBehaviorBase.h"

#include "board/pieces/BoardPieceConfig.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardPieceBehaviorBase::Describe(TypeBuilder<BoardPieceBehaviorBase>& type)
{
    type.Base<Component>().Field("chessPieceType", &BoardPieceBehaviorBase::chessPieceType);
}

Routine BoardPieceBehaviorBase::ComputeBehavior(Handle<BoardPiece>, Handle<IBoard>)
{
    co_await NextFrame{};
}

bool BoardPieceBehaviorBase::CanBehave(BoardPiece&, IBoard&)
{
    return true;
}

}  // namespace VEXO::Castellune
