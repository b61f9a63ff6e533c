#pragma once

#include <string_view>

namespace VEXO::Castellune {

/// Chooses a battle's music, the title on its flag and how it ends.
enum class BattleMode { Battle, Hunt, Match };

constexpr std::string_view EnumNames(BattleMode)
{
    return "Battle Hunt Match";
}

}  // namespace VEXO::Castellune
