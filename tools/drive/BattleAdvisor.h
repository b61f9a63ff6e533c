// Good moves for the child's side of a battle.
#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "board/chess/BoardMove.h"
#include "engine/runtime/Random.h"

namespace VEXO::Castellune {
class BattleRulerBase;
}

namespace drive {

/// Looks as many moves ahead as a fixed amount of work allows, so its advice is the same on every machine. One advisor
/// serves one battle: it remembers its moves, and tries something else rather than go round in circles.
class BattleAdvisor {
public:
    /// Nothing when the child has no legal move.
    std::optional<VEXO::Castellune::BoardMove> Advise(const VEXO::Castellune::BattleRulerBase& battle,
                                                      engine::Random& random);

private:
    /// How often a piece has been sent to a cell.
    std::map<std::tuple<std::string, int, int>, int> visits;
};

}  // namespace drive
