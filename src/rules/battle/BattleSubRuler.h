// What a battle's ruler leaves to a companion: when the match is over, how it ends, and the computer's turn.
#pragma once

#include <vector>

#include "board/chess/BoardMove.h"

namespace VEXO::Castellune {

class BattleRulerBase;

/// The base never ends a match, and its computer never moves.
class BattleSubRuler : public Component {
public:
    static void Describe(TypeBuilder<BattleSubRuler>& type);

    /// At every set-up.
    virtual void Init(BattleRulerBase& ruler);
    virtual bool MatchIsOver(Board& /*board*/) { return false; }
    virtual Routine EndMatch(Handle<Board> board);
    /// Plays the computer's turn.
    virtual Routine IA(Handle<Board> board);
    /// Its last value, if any, is the `ChessPieceBattleState` of the computer's king.
    virtual Routine GetKingState(Handle<Board> board);

    /// Those of the computer's latest turn.
    const std::vector<BoardMove>& Moves() const { return moves; }

protected:
    Handle<BattleRulerBase> battle;
    std::vector<BoardMove> moves;
    Asset<BoardPieceType> chessPieceType;
};

}  // namespace VEXO::Castellune
