// The pin of a battle, which it keeps only until the battle has been won.
#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {
class BattleRulerBase;
}

namespace VEXO {

class MapBeacon;

/// Beside the pin's `MapBeacon`; a won battle is plain ground, and has nothing left to find.
class BattlePin final : public Component {
public:
    static void Describe(TypeBuilder<BattlePin>& type);

private:
    void OnStart() override;
    void Refresh();

    Handle<Castellune::BattleRulerBase> battle;
};

}  // namespace VEXO
