/*
 * Judges beacon group goals at the moment an interactor reports an entry. The base goal subscribes
 * its OnEnter to the interactor's event on creation, and the derived goals answer it: one marks
 * itself accomplished while it is enabled, the other compares the inventory with its list of
 * items. The interactor must be set by the time the base OnCreated runs, which checks it and then
 * uses it.
 */
#include "guidance/beacons/BoardBeaconGoals.h"

#include <algorithm>

#include "board/interactors/BoardPieceInteractor.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/Item.h"

namespace VEXO::Castellune {

void BoardBeaconGroupGoal::Describe(TypeBuilder<BoardBeaconGroupGoal>& type)
{
    type.Base<AssistMode::BeaconGroupGoal>().Field("interactor", &BoardBeaconGroupGoal::interactor);
}

void BoardBeaconGroupGoal::CheckDependencies()
{
    RequireComponent(interactor, "no interactor found in ", *this);
}

void BoardBeaconGroupGoal::RefreshDependencies()
{
    if (!interactor) {
        interactor = GetComponent<BoardPieceInteractor>();
    }
}

void BoardBeaconGroupGoal::OnCreated()
{
    CheckDependencies();
    interactor->onEnter.Add(this, &BoardBeaconGroupGoal::OnEnter);
}

void BoardBeaconGroupCellGoal::Describe(TypeBuilder<BoardBeaconGroupCellGoal>& type)
{
    type.Base<BoardBeaconGroupGoal>();
}

void BoardBeaconGroupCellGoal::OnCreated()
{
    // Comes first because the base OnCreated requires an interactor. One that is already set is
    // kept.
    RefreshDependencies();
    BoardBeaconGroupGoal::OnCreated();
}

Routine BoardBeaconGroupCellGoal::OnEnter(Handle<BoardPieceInteractor> /*entered*/)
{
    if (IsEnabled()) {
        SetAccomplished(true);
    }
    co_await NextFrame{};
}

void BoardBeaconGroupItemGoal::BeaconItemGoal::Describe(TypeBuilder<BeaconItemGoal>& type)
{
    type.Field("item", &BeaconItemGoal::item).Field("amount", &BeaconItemGoal::amount);
}

void BoardBeaconGroupItemGoal::Describe(TypeBuilder<BoardBeaconGroupItemGoal>& type)
{
    type.Base<BoardBeaconGroupGoal>()
        .Inject(&BoardBeaconGroupItemGoal::inventorySystem)
        .Field("itemGoals", &BoardBeaconGroupItemGoal::itemGoals);
}

void BoardBeaconGroupItemGoal::UpdateAccomplishment(bool notification)
{
    const Inventory& inventory = *inventorySystem->GetInventory();
    const auto isHeld = [&inventory](const BeaconItemGoal& goal) {
        // With an amount of 3, holding 2 fails and holding 3 passes. An amount of 0 still needs
        // ContainsItem to agree.
        return inventory.ContainsItem(goal.item) && inventory.GetItemAmount(goal.item) >= goal.amount;
    };
    // An empty list counts as met, since all_of is true for no elements.
    Store(std::ranges::all_of(itemGoals, isHeld), notification);
}

Routine BoardBeaconGroupItemGoal::OnEnter(Handle<BoardPieceInteractor> /*entered*/)
{
    UpdateAccomplishment(true);
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
