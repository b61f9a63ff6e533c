/*
 * Registers the types of the rules code with the engine's type registry, each under a text name.
 * It keeps no state of its own; a new type needs its header and a line here.
 */
#include "rules/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "rules/battle/BattleFraming.h"
#include "rules/battle/BattleInteractors.h"
#include "rules/battle/BattlePieceSelector.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/battle/BoardPiecePoper.h"
#include "rules/leader/LeaderHints.h"
#include "rules/leader/LeaderModeRules.h"
#include "rules/opponent/HuntSubRules.h"
#include "rules/views/BattleViewSystem.h"
#include "rules/views/BattleViews.h"

namespace VEXO::Castellune {

// Class and name are given separately and nothing here compares them, so renaming a class leaves
// its registered text as it was.
void RegisterRulesTypes(engine::TypeRegistry& types)
{
    types.Add<LeaderHints>("LeaderHints");
    types.Add<LeaderModeRules>("LeaderModeRules");
    types.Add<BattleRulerBase>("BattleRulerBase");
    types.Add<BattleSubRuler>("BattleSubRuler");
    // Registered without its inner namespace Battles, so the text alone does not show where the
    // class lives.
    types.Add<Battles::HuntSubRules>("HuntSubRules");
    types.Add<BattleFraming>("BattleFraming");
    types.Add<BattlePieceSelector>("BattlePieceSelector");
    types.Add<BoardPiecePoper>("BoardPiecePoper");
    types.Add<InteractorLaunchBattle>("InteractorLaunchBattle");
    types.Add<InteractorPromotion>("InteractorPromotion");
    types.Add<BattleViewSystem>("BattleViewSystem");
    types.Add<BattleViewSystemInstaller>("BattleViewSystemInstaller");
    types.Add<BattleView>("BattleView");
    types.Add<BattleFlagView>("BattleFlagView");
    types.Add<BattleSelectorView>("BattleSelectorView");
    types.Add<ChessPieceBubble>("ChessPieceBubble");
}

}  // namespace VEXO::Castellune
