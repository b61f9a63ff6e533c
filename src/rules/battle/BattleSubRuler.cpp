/*
 * Gives the ruler neutral answers to fall back on: the routines wait a frame, with no king state
 * to show and no move made. Init ties the companion to its ruler and takes over the ruler's piece
 * type.
 */
#include "rules/battle/BattleSubRuler.h"

#include "board/pieces/BoardPieceConfig.h"
#include "engine/reflection/TypeBuilder.h"
#include "rules/battle/BattleRulerBase.h"

namespace VEXO::Castellune {

void BattleSubRuler::Describe(TypeBuilder<BattleSubRuler>& type)
{
    type.Base<Component>().Field("chessPieceType", &BattleSubRuler::chessPieceType);
}

void BattleSubRuler::Init(BattleRulerBase& ruler)
{
    battle = &ruler;
    chessPieceType = ruler.ChessPieceType();
}

Routine BattleSubRuler::EndMatch(Handle<Board> /*board*/)
{
    co_await NextFrame{};
}

Routine BattleSubRuler::IA(Handle<Board> /*board*/)
{
    co_await NextFrame{};
}

Routine BattleSubRuler::GetKingState(Handle<Board> /*board*/)
{
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
