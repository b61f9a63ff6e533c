// The goals that are judged when the hero steps on a cell. Each needs an interactor of its own, since an interactor
// runs only one handler.
#pragma once

#include <vector>

#include "core/objects/IDependencies.h"
#include "guidance/beacons/BeaconGroupGoal.h"

namespace VEXO {
class InventorySystem;
class Item;
}  // namespace VEXO

namespace VEXO::Castellune {

class BoardPieceInteractor;

class BoardBeaconGroupGoal : public AssistMode::BeaconGroupGoal, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardBeaconGroupGoal>& type);

    void CheckDependencies() override;
    void RefreshDependencies() override;

protected:
    void OnCreated() override;

    virtual Routine OnEnter(Handle<BoardPieceInteractor> entered) = 0;

private:
    Handle<BoardPieceInteractor> interactor;
};

/// Met by stepping on the cell during the group's turn.
class BoardBeaconGroupCellGoal final : public BoardBeaconGroupGoal {
public:
    static void Describe(TypeBuilder<BoardBeaconGroupCellGoal>& type);

private:
    void OnCreated() override;

    Routine OnEnter(Handle<BoardPieceInteractor> entered) override;
};

/// Met by stepping on the cell with enough of every item, in or out of turn. Content must name its interactor.
class BoardBeaconGroupItemGoal final : public BoardBeaconGroupGoal {
public:
    struct BeaconItemGoal {
        static void Describe(TypeBuilder<BeaconItemGoal>& type);

        Asset<Item> item;
        /// The least to hold.
        int amount = 0;
    };

    static void Describe(TypeBuilder<BoardBeaconGroupItemGoal>& type);

    void UpdateAccomplishment(bool notification) override;

private:
    Routine OnEnter(Handle<BoardPieceInteractor> entered) override;

    Handle<InventorySystem> inventorySystem;
    std::vector<BeaconItemGoal> itemGoals;
};

}  // namespace VEXO::Castellune
