/*
 * Runs a piece's behaviours according to the chosen mode. `ComputeBehavior` picks one of four
 * routines, and each of these steps the routine of a behaviour and yields its values onward, so
 * the caller sees one continuous routine. The list of behaviours is shared by the modes, while
 * `CycleID` carries over from turn to turn for `CYCLE`.
 */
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
    // Duplicates are not filtered: a behaviour added twice runs twice under `ALL` and is twice as
    // likely to be drawn under `RANDOM`.
    subBehaviors.emplace_back(behavior);
}

void BoardPieceBehaviorController::Remove(BoardPieceBehaviorBase* behavior)
{
    // Drops each entry for this behaviour, duplicates included, and does nothing when there is
    // none.
    std::erase(subBehaviors, Handle(behavior));
}

bool BoardPieceBehaviorController::CanBehave(BoardPiece& piece, IBoard& board)
{
    // False for an empty list.
    return std::ranges::any_of(subBehaviors, [&](const auto& behavior) { return behavior->CanBehave(piece, board); });
}

Routine BoardPieceBehaviorController::ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    switch (behaviorType) {
        case BehaviorComputeMode::RANDOM:
            return RandomBehav(piece, board);
        case BehaviorComputeMode::FIRSTIN:
            return FIRSTIN(piece, board);
        case BehaviorComputeMode::CYCLE:
            return Cycle(piece, board);
        case BehaviorComputeMode::ALL:
            return All(piece, board);
        // `NONE` ends here, with a routine that has no behaviour behind it.
        default:
            return {};
    }
}

Routine BoardPieceBehaviorController::RandomBehav(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    if (subBehaviors.empty()) {
        co_return;
    }
    const auto& drawn = subBehaviors[GetRandom().Range(0, static_cast<int>(subBehaviors.size()))];
    const Routine action = drawn->ComputeBehavior(piece, board);
    while (action.Step()) {
        co_yield action.Current();
    }
}

Routine BoardPieceBehaviorController::FIRSTIN(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    // List order is priority: the first that can act wins, and the later ones are not asked.
    const auto first =
        std::ranges::find_if(subBehaviors, [&](const auto& behavior) { return behavior->CanBehave(*piece, *board); });
    if (first == subBehaviors.end()) {
        co_return;
    }
    const Routine action = (*first)->ComputeBehavior(piece, board);
    while (action.Step()) {
        co_yield action.Current();
    }
}

Routine BoardPieceBehaviorController::Cycle(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    if (subBehaviors.empty()) {
        co_return;
    }
    const int count = static_cast<int>(subBehaviors.size());
    // The remainder keeps the index in range when the list has shrunk since the last turn: with
    // `CycleID` 2 and two behaviours left, 2 % 2 picks index 0.
    const Routine action = subBehaviors[CycleID % count]->ComputeBehavior(piece, board);
    while (action.Step()) {
        co_yield action.Current();
    }
    // Reached only when the caller steps the routine to its end. One dropped earlier, even right
    // after the last value, leaves the same behaviour next in line.
    CycleID = (CycleID + 1) % count;
}

Routine BoardPieceBehaviorController::All(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    // Goes by index and reads the size anew on each pass, because the list may change while the
    // routine is suspended and iterators would not survive that.
    for (std::size_t index = 0; index < subBehaviors.size(); ++index) {
        if (!subBehaviors[index]->CanBehave(*piece, *board)) {
            continue;
        }
        const Routine action = subBehaviors[index]->ComputeBehavior(piece, board);
        while (action.Step()) {
            co_yield action.Current();
        }
    }
}

}  // namespace VEXO::Castellune
