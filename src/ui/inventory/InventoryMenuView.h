// The inventory screen as a whole, and the button that opens it.
#pragma once

#include "ui/inventory/InventoryItemViewer.h"
#include "ui/inventory/InventoryView.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace VEXO {

class Inventory;
class InventorySystem;

/// `AnimateVisible` opens and closes it. It passes what is selected in the grids on to the detail area.
class InventoryMenuView final : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<InventoryMenuView>& type);

    bool Interactable() const;
    void SetInteractable(bool value);
    const Handle<InventoryView>& GetInventoryView() const { return inventoryView; }
    const Handle<InventoryItemViewer>& GetInventoryItemViewer() const { return inventoryItemViewer; }
    /// Gives the type's panel the item in the slot, or nothing for a slot that is null or empty.
    void SetCurrentItemForType(const InventorySlotView* slot, ItemType* itemType);

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnStart() override;
    void OnAnimateVisible(bool value) override;

    void ShowSelectedTab();
    /// Empties each panel that shows an item which is no longer held.
    void ForgetItemsNotHeld(const Inventory& inventory);
    void ShowContents(bool value);
    Routine ShowContentsLater();

    Handle<InventorySystem> inventorySystem;
    Handle<Button> closeButton;
    Handle<InventoryView> inventoryView;
    Handle<InventoryItemViewer> inventoryItemViewer;
    Handle<CanvasGroup> canvasGroup;
};

}  // namespace VEXO

namespace VEXO::Castellune {

class InventoryToggler final : public View {
public:
    static void Describe(TypeBuilder<InventoryToggler>& type);

private:
    void OnStart() override;

    Handle<InventoryMenuView> inventoryMenu;
    Handle<Button> button;
};

}  // namespace VEXO::Castellune
