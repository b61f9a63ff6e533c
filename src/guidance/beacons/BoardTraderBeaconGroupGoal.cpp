/*
 * Derives a goal's accomplishment from whether the linked trader reports its trade requirements as
 * satisfied.
 */
#include "guidance/beacons/BoardTraderBeaconGroupGoal.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/trading/BoardTrader.h"

namespace VEXO::Castellune {

void BoardTraderBeaconGroupGoal::Describe(TypeBuilder<BoardTraderBeaconGroupGoal>& type)
{
    type.Base<BeaconGroupGoal>().Field("trader", &BoardTraderBeaconGroupGoal::trader);
}

void BoardTraderBeaconGroupGoal::UpdateAccomplishment(bool notification)
{
    // Without a trader the goal is stored as not met, and the test keeps the call off an empty
    // handle.
    Store(trader && trader->AreTradeRequirementsSatisfied(), notification);
}

void BoardTraderBeaconGroupGoal::CheckDependencies()
{
    RequireLink(trader, "no trader found in ", *this);
}

}  // namespace VEXO::Castellune
