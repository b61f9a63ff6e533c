#include "board/behaviors/BoardPieceBehaviorController.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"

namespace VEXO::Castellune {

void BoardPieceBehaviorController::Describe(TypeBuilder<BoardPieceBehaviorController>& type)
{
    type.Field("subBehaviors", &BoardPieceBehaviorController::subBehaviors)
        .Field("behaviorType", &BoardPieceBehaviorController::behaviorType);
}

void BoardPieceBehaviorController::Add(BoardPieceBehaviorBase* behavior)
{
    subBehaviors.emplace_back(behavior);
}

void BoardPieceBehaviorController::Remove(BoardPieceBehaviorBase* behavior)
{
    std::erase(subBehaviors, Handle(behavior));
}

bool BoardPieceBehaviorController::CanBehave(BoardPiece& piece, IBoard& board)
{
    return std::ranges::any_of(subBehaviors, [&](const auto& behavior) { return behavior->CanBehave(piece, board); });
}

Routine BoardPieceBehaviorController::ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    const BehaviorComputeMode mode = behaviorType;
    const auto candidates = Candidates();
    for (const Handle<BoardPieceBehaviorBase>& behavior : candidates) {
        const bool asksFirst = mode == BehaviorComputeMode::FIRSTIN || mode == BehaviorComputeMode::ALL;
        if (asksFirst && !behavior->CanBehave(*piece, *board)) {
            continue;
        }
        const Routine action = behavior->ComputeBehavior(piece, board);
        while (action.Step()) {
            co_yield action.Current();
        }
        if (mode == BehaviorComputeMode::CYCLE) {
            ++cycleId;
        }
        if (mode != BehaviorComputeMode::ALL) {
            break;
        }
    }
}

std::vector<Handle<BoardPieceBehaviorBase>> BoardPieceBehaviorController::Candidates() const
{
    if (subBehaviors.empty()) {
        return {};
    }
    switch (behaviorType) {
        case BehaviorComputeMode::RANDOM:
            return {subBehaviors[GetRandom().Range(0, static_cast<int>(subBehaviors.size()))]};
        case BehaviorComputeMode::CYCLE:
            return {subBehaviors[cycleId % subBehaviors.size()]};
        case BehaviorComputeMode::FIRSTIN:
        case BehaviorComputeMode::ALL:
            return subBehaviors;
        default:
            return {};
    }
}

}  // namespace VEXO::Castellune
