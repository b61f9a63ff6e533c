// A piece's behaviours, and which of them act in a turn.
#pragma once

#include <string_view>
#include <vector>

#include "board/behaviors/BoardPieceBehaviorBase.h"

namespace VEXO::Castellune {

class BoardPieceBehaviorController final : public Object, public IBoardPieceBehavior {
public:
    /// `RANDOM` and `CYCLE` run their choice even when it cannot act.
    enum class BehaviorComputeMode { RANDOM, FIRSTIN, CYCLE, ALL, NONE };

    static void Describe(TypeBuilder<BoardPieceBehaviorController>& type);

    BehaviorComputeMode ComputeMode() const { return behaviorType; }
    const std::vector<Handle<BoardPieceBehaviorBase>>& SubBehaviors() const { return subBehaviors; }
    void Add(BoardPieceBehaviorBase* behavior);
    void Remove(BoardPieceBehaviorBase* behavior);

    /// Whether any behaviour can act, whatever the mode.
    bool CanBehave(BoardPiece& piece, IBoard& board) override;
    Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) override;

    /// The routines of the modes. Each hands on every value of the behaviours it runs, the move they report last.
    Routine RandomBehav(Handle<BoardPiece> piece, Handle<IBoard> board);
    Routine FIRSTIN(Handle<BoardPiece> piece, Handle<IBoard> board);
    /// Moves on to the next behaviour once the current one has ended, whether it could act or not.
    Routine Cycle(Handle<BoardPiece> piece, Handle<IBoard> board);
    /// Asks each in turn, so that it sees what the earlier ones did.
    Routine All(Handle<BoardPiece> piece, Handle<IBoard> board);

private:
    std::vector<Handle<BoardPieceBehaviorBase>> subBehaviors;
    BehaviorComputeMode behaviorType = BehaviorComputeMode::FIRSTIN;
    int CycleID = 0;
};

constexpr std::string_view EnumNames(BoardPieceBehaviorController::BehaviorComputeMode)
{
    return "RANDOM FIRSTIN CYCLE ALL NONE";
}

}  // namespace VEXO::Castellune
