/*
 * Declares a goal that polls: it checks its trader link once on creation and then asks the trader
 * again at every update.
 */
#pragma once

#include "core/objects/IDependencies.h"
#include "guidance/beacons/BeaconGroupGoal.h"

namespace VEXO::Castellune {

class BoardTrader;

/// Accomplished while the child can pay a trader.
class BoardTraderBeaconGroupGoal final : public AssistMode::BeaconGroupGoal, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardTraderBeaconGroupGoal>& type);

    void UpdateAccomplishment(bool notification) override;

    void CheckDependencies() override;
    // Nothing to look up: the trader comes from the described field.
    void RefreshDependencies() override {}

private:
    void OnCreated() override { CheckDependencies(); }
    void OnUpdate() override { UpdateAccomplishment(true); }

    Handle<BoardTrader> trader;
};

}  // namespace VEXO::Castellune
