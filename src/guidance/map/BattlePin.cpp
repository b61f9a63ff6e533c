#include "guidance/map/BattlePin.h"

#include "core/objects/IDependencies.h"
#include "engine/reflection/TypeBuilder.h"
#include "guidance/map/MapBeacon.h"
#include "rules/battle/BattleRulerBase.h"

namespace VEXO {

void BattlePin::Describe(TypeBuilder<BattlePin>& type)
{
    type.Base<Component>().Field("battle", &BattlePin::battle);
}

void BattlePin::OnStart()
{
    // Not when created: the battle's saver may not yet have told it that it was won.
    RequireLink(battle, "battle in ", *this);
    battle->onBattleEnd.Add(this, [this](bool) { Refresh(); });
    Refresh();
}

void BattlePin::Refresh()
{
    Handle(GetComponent<MapBeacon>())->SetEnabled(!battle->IsWon());
}

}  // namespace VEXO
