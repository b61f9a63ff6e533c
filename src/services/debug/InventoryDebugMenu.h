// The debug page that adds and removes items, one item type at a time.
#pragma once

#include "shell/debug/Debugger.h"

namespace engine {
class Button;
class Dropdown;
class Text;
class UIImage;
}  // namespace engine

namespace VEXO::Castellune {
class ChessPieceMenuView;
}

namespace VEXO {

class InventoryItemCounterView;
class InventorySystem;
class Item;
class ItemDataBase;

/// One item's line. The tray and the counters move only when told to, so it keeps them in step with the inventory.
class InventoryItemDebug final : public Component {
public:
    static void Describe(TypeBuilder<InventoryItemDebug>& type);

    const Asset<Item>& GetItem() const { return item; }
    /// Set `inventorySystem` first.
    void SetItem(Asset<Item> value);

    /// A change that the inventory refuses is logged as a warning.
    void OnIncrementClicked();
    void OnDecrementClicked();
    void RefreshInterface();

    Handle<InventorySystem> inventorySystem;
    Handle<Castellune::ChessPieceMenuView> chessPieceMenuView;
    Handle<InventoryItemCounterView> crownCounter;
    Handle<InventoryItemCounterView> coinCounter;

private:
    void OnEnabled() override;
    void OnStart() override;

    void Change(const std::function<void()>& change);
    int Held() const;
    void ShowAmount();

    Asset<Item> item;
    Handle<Text> label;
    Handle<Text> amount;
    Handle<UIImage> image;
    Handle<Button> increment;
    Handle<Button> decrement;
};

class InventoryDebugMenu final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<InventoryDebugMenu>& type);

    /// Lists the items of the database's type at that index; none for a negative one.
    void OnValueChanged(int index);

private:
    void OnStart() override;

    Handle<InventorySystem> inventorySystem;
    Handle<Castellune::ChessPieceMenuView> chessPieceMenu;
    Asset<ItemDataBase> itemDataBase;
    Handle<Dropdown> dropdown;
    Handle<InventoryItemDebug> inventoryItemPrefab;
    Handle<Transform> itemContainer;
    Handle<InventoryItemCounterView> coinCounter;
    Handle<InventoryItemCounterView> crownCounter;
};

}  // namespace VEXO
