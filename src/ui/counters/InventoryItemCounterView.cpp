/*
 * Keeps the number on a counter in step with how many of one item the inventory holds. OnUpdate
 * polls for a difference and goes through UpdateCounter, which either sets the number directly or
 * runs a pulse; Initialize fills in icon and number without animation. While a pulse runs,
 * animatedAmount holds its target, so that whatever cuts the pulse short can still put the right
 * number on the counter.
 */
#include "ui/counters/InventoryItemCounterView.h"

#include "core/objects/TransformExtension.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "ui/counters/CounterView.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO {

void InventoryItemCounterView::Describe(TypeBuilder<InventoryItemCounterView>& type)
{
    type.Base<Component>()
        .Inject(&InventoryItemCounterView::inventorySystem)
        .Field("item", &InventoryItemCounterView::item)
        .Field("counterView", &InventoryItemCounterView::counterView)
        .Field("refreshOnUpdate", &InventoryItemCounterView::refreshOnUpdate)
        .Field("refreshColor", &InventoryItemCounterView::refreshColor)
        .Property("Amount", &InventoryItemCounterView::Amount);
}

int InventoryItemCounterView::Amount() const
{
    return counterView->Count();
}

void InventoryItemCounterView::UpdateCounter(int amount, bool animated)
{
    if (!animated || !counterView->object().IsActiveInHierarchy()) {
        counterView->SetCount(amount);
        // Drops the target of an earlier pulse. After a pulse to 7 and a direct set to 9, a later
        // disable would otherwise put 7 back.
        animatedAmount.reset();
        return;
    }
    // A stopped pulse leaves its target behind for the next call to settle: cut off on its way to
    // 7 by an update to 8, the counter is set to 7 before the pulse to 8 starts.
    pulse.Stop();
    ShowAnimatedAmount();
    pulse = Start(Pulse(amount));
}

Vec3 InventoryItemCounterView::FlightPoint() const
{
    const Transform* point = TransformExtension::FindInChildren(transform(), "Empty");
    RequireLink(point != nullptr, "no Empty found in ", *this);
    return point->Position();
}

void InventoryItemCounterView::OnCreated()
{
    if (inventorySystem->Setting().debugMode) {
        inventorySystem->onInventorySet.Add(this, [this](Inventory*) { Initialize(); });
    }
}

void InventoryItemCounterView::OnStart()
{
    Initialize();
    // A pulse under way would end on the amount from before the load.
    inventorySystem->onInventoryRestored.Add(this, [this](Inventory*) {
        pulse.Stop();
        // The old target goes too, or the next disable would show it over the restored amount.
        animatedAmount.reset();
        Initialize();
    });
}

void InventoryItemCounterView::OnUpdate()
{
    if (!refreshOnUpdate || !inventorySystem->GetInventory()) {
        return;
    }
    // The animation shows the new amount at once, so the next frame finds both equal and does not
    // restart the pulse.
    if (const int held = inventorySystem->GetInventory()->GetHeldAmount(item); held != Amount()) {
        UpdateCounter(held, true);
    }
}

void InventoryItemCounterView::Initialize()
{
    if (const Inventory* inventory = inventorySystem->GetInventory()) {
        counterView->SetItem(item->Body());
        counterView->SetCount(inventory->GetHeldAmount(item));
    }
}

void InventoryItemCounterView::ShowAnimatedAmount()
{
    if (animatedAmount && counterView) {
        counterView->SetCount(*animatedAmount);
    }
    animatedAmount.reset();
}

Routine InventoryItemCounterView::Pulse(int amount)
{
    // Set before the wait, so that OnDisabled finds the target at any point of the pulse.
    animatedAmount = amount;
    co_await counterView->UpdateCounterAnimation(amount, refreshColor);
    animatedAmount.reset();
}

}  // namespace VEXO
