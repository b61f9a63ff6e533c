#pragma once

#include <optional>

#include "core/Engine.h"

namespace VEXO {

class CounterView;
class InventorySystem;
class Item;

/// The play screen's counter of one item. With `refreshOnUpdate` off it changes only when an animation tells it to, so
/// that the number moves as the coin arrives rather than when the inventory does.
class InventoryItemCounterView final : public Component {
public:
    static void Describe(TypeBuilder<InventoryItemCounterView>& type);

    const Asset<Item>& GetItem() const { return item; }
    /// The number that it shows now.
    int Amount() const;
    void UpdateCounter(int amount, bool animated);
    /// Where items fly to and from: the world position of the child "Empty".
    Vec3 FlightPoint() const;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override { ShowAnimatedAmount(); }

    void Initialize();
    void ShowAnimatedAmount();
    Routine Pulse(int amount);

    Handle<InventorySystem> inventorySystem;
    Asset<Item> item;
    Handle<CounterView> counterView;
    bool refreshOnUpdate = true;
    Color refreshColor = Color::White();

    std::optional<int> animatedAmount;
    Task pulse;
};

}  // namespace VEXO
