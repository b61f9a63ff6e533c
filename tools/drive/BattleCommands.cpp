// Playing the child's side of a battle.
#include <fmt/format.h>

#include "drive/BattleAdvisor.h"
#include "drive/Commands.h"
#include "engine/scenes/Scenes.h"
#include "rules/battle/BattleRulerBase.h"

namespace drive {
namespace {

using VEXO::Castellune::BattleRulerBase;

constexpr int DefaultMostMoves = 150;

Handle<BattleRulerBase> WaitForBattle(Session& session)
{
    Handle<BattleRulerBase> battle;
    // Looks afresh on each try, so `battle` ends up as the first battle found under way.
    const auto hasBegun = [&] {
        const auto all = GetScenes().FindAll<BattleRulerBase>();
        const auto found = std::ranges::find_if(all, &BattleRulerBase::IsUnderWay);
        battle = found != all.end() ? *found : nullptr;
        return battle != nullptr;
    };
    if (!session.RunUntil(hasBegun)) {
        throw Failure("no battle has begun");
    }
    return battle;
}

/// False when the battle has been left instead, or, when it is to stop there, as soon as it is won.
bool WaitForTurn(Session& session, const Handle<BattleRulerBase>& battle, bool stopAtWin = false)
{
    const auto over = [&] { return !battle->IsUnderWay() || (stopAtWin && battle->IsWinning()); };
    // The wait ends for a finished battle too, so only a turn that never comes is a failure.
    if (!session.RunUntil([&] { return battle->AwaitsMove() || over(); })) {
        throw Failure("the child's turn did not come, as in a stalemate");
    }
    return !over();
}

void TapMove(Session& session, Vec3i from, Vec3i to)
{
    TapCell(session, from);
    TapCell(session, to);
}

void PlayMove(Session& session, Words cells)
{
    // The words are X and Y of the piece, then of its target: 4 1 4 3 taps cell (4, 1) and then
    // (4, 3).
    const auto cellAt = [&](std::size_t first) {
        return Vec3i(RoundToInt(ToNumber(cells[first])), RoundToInt(ToNumber(cells[first + 1])), 0);
    };
    if (!WaitForTurn(session, WaitForBattle(session))) {
        throw Failure("the battle is over");
    }
    TapMove(session, cellAt(0), cellAt(2));
}

void WinBattle(Session& session, Words arguments)
{
    // Either word may be left out, so `pause` may come alone.
    const bool pause = !arguments.empty() && arguments.back() == "pause";
    const Words counts = pause ? arguments.first(arguments.size() - 1) : arguments;
    // "80 pause" leaves "80", while "80 pose" leaves two words and fails on the second.
    if (counts.size() > 1) {
        throw Failure(fmt::format("'{}' is not 'pause'", counts[1]));
    }
    const int mostMoves = counts.empty() ? DefaultMostMoves : RoundToInt(ToNumber(counts[0]));
    const Handle<BattleRulerBase> battle = WaitForBattle(session);
    const Object listener;
    std::optional<bool> won;
    battle->onBattleEnd.Add(&listener, [&won](bool outcome) { won = outcome; });

    BattleAdvisor advisor;
    int moves = 0;
    while (WaitForTurn(session, battle, pause)) {
        // The limit and a lack of legal moves end in the same failure. With a limit of 3, moves 0
        // to 2 are played; a battle that has ended by then leaves the loop before the limit is
        // looked at.
        const auto move = moves < mostMoves ? advisor.Advise(*battle, session.random) : std::nullopt;
        if (!move) {
            throw Failure(fmt::format("the battle is not won after {} moves", moves));
        }
        TapMove(session, move->from, move->to);
        ++moves;
    }
    // `pause` stops at a win without waiting for the battle to end. If the battle has ended in
    // another way, the outcome is looked at below.
    if (pause && battle->IsWinning()) {
        fmt::print("winning in {} moves\n", moves);
        return;
    }
    // The loop may end before the outcome has been announced, so it is waited for. `won` is read
    // only when the wait succeeded; without an outcome the battle counts as lost.
    if (!session.RunUntil([&] { return won.has_value(); }) || !*won) {
        throw Failure(fmt::format("the battle was lost after {} moves", moves));
    }
    fmt::print("won in {} moves\n", moves);
    Settle(session);
}

}  // namespace

std::vector<Command> BattleCommands()
{
    return {
        {"battle-move X Y X Y", PlayMove},
        {"win-battle [MOVES] [pause]", WinBattle},
    };
}

}  // namespace drive
