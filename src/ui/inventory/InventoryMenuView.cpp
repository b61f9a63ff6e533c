/*
 * Ties the grids, the detail area and the inventory system together into one screen that opens and
 * closes. Once `OnStart` has connected the listeners, a selected slot or tab is turned into an
 * item of the inventory and handed to the detail area. Items that are removed, or missing after a
 * restore, are taken off it again. Opening shows the contents after a short delay, and closing
 * hides them without one. The button class at the end only opens the screen.
 */
#include "ui/inventory/InventoryMenuView.h"

#include "core/objects/TransformExtension.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO {

namespace {

/// The time that the screen itself takes to appear.
constexpr float ContentsDelay = 0.25F;

}  // namespace

void InventoryMenuView::Describe(TypeBuilder<InventoryMenuView>& type)
{
    // The inventory system is injected, while the other links are described as fields.
    type.Base<View>()
        .Inject(&InventoryMenuView::inventorySystem)
        .Field("closeButton", &InventoryMenuView::closeButton)
        .Field("inventoryView", &InventoryMenuView::inventoryView)
        .Field("inventoryItemViewer", &InventoryMenuView::inventoryItemViewer)
        .Field("canvasGroup", &InventoryMenuView::canvasGroup);
}

bool InventoryMenuView::Interactable() const
{
    return canvasGroup->Interactable();
}

void InventoryMenuView::SetInteractable(bool value)
{
    canvasGroup->SetInteractable(value);
}

void InventoryMenuView::SetCurrentItemForType(const InventorySlotView* slot, ItemType* itemType)
{
    // An empty slot is treated like no slot, so the inventory is asked only for a filled one. The
    // lookup uses the slot's grid position, which therefore has to match the position in the
    // inventory.
    const bool filled = slot != nullptr && slot->Amount() > 0;
    inventoryItemViewer->SetCurrentItemForType(
        itemType, filled ? inventorySystem->GetInventory()->GetItem(itemType, slot->Slot()) : nullptr);
}

void InventoryMenuView::CheckDependencies()
{
    RequireLink(closeButton, "no closeButton found in ", *this);
    RequireLink(inventoryView, "no inventoryView found in ", *this);
    RequireLink(inventoryItemViewer, "no inventoryItemViewer found in ", *this);
}

void InventoryMenuView::RefreshDependencies()
{
    // The search by name only matters when no button is linked yet; a linked one is kept.
    if (const Transform* button = TransformExtension::FindInChildren(transform(), "CloseButton");
        !closeButton && button != nullptr) {
        closeButton = button->GetComponent<Button>();
    }
    FillFromChildren(inventoryView, *this);
    FillFromChildren(inventoryItemViewer, *this);
}

void InventoryMenuView::OnStart()
{
    View::OnStart();
    closeButton->onClick.Add(this, [this] { AnimateVisible(false); });
    inventoryView->onSlotSelected.Add(
        this, [this](InventorySlotView* slot, ItemType* itemType) { SetCurrentItemForType(slot, itemType); });
    // The arguments are not needed, because the inventory view stores the new tab before it raises
    // this event and `ShowSelectedTab` reads it from there.
    inventoryView->onLayerTabSelection.Add(this, [this](InventoryLayerTabView&, ItemType*) { ShowSelectedTab(); });
    inventorySystem->onItemRemoved.Add(this, [this](Inventory*, Item* item, Vec2i, int) {
        // Compares the item itself, so removing one item does not empty a panel that shows another
        // of the same type.
        if (inventoryItemViewer->GetCurrentItemForType(item->GetItemType()) == item) {
            inventoryItemViewer->SetCurrentItemForType(item->GetItemType(), nullptr);
        }
    });
    // A restore can change many items at once, so the panels are checked against what is held now.
    inventorySystem->onInventoryRestored.Add(this, [this](Inventory* inventory) { ForgetItemsNotHeld(*inventory); });
    // The inventory view picks its first tab without raising an event, so the starting state has
    // to be fetched here.
    ShowSelectedTab();
}

// A panel that is already empty, or whose item is still held in some amount, is left alone.
void InventoryMenuView::ForgetItemsNotHeld(const Inventory& inventory)
{
    for (const Asset<ItemType>& itemType : inventory.SupportedLayers()) {
        if (const Item* shown = inventoryItemViewer->GetCurrentItemForType(itemType);
            shown != nullptr && inventory.GetHeldAmount(shown) == 0) {
            inventoryItemViewer->SetCurrentItemForType(itemType, nullptr);
        }
    }
}

void InventoryMenuView::OnAnimateVisible(bool value)
{
    View::OnAnimateVisible(value);
    // Cancels a delayed show that is still waiting. If the screen is closed 0.1 seconds after
    // opening, the contents would otherwise appear 0.15 seconds later on a closed screen.
    StopAllRoutines();
    if (value) {
        Start(ShowContentsLater());
    } else {
        ShowContents(false);
    }
}

void InventoryMenuView::ShowSelectedTab()
{
    if (const InventoryLayerTabView* tab = inventoryView->LayerTabSelected()) {
        inventoryItemViewer->SetCurrentItemType(tab->GetItemType());
    }
    // A layer without a selection passes null on, which empties the panel for its type.
    if (const InventoryLayerView* layer = inventoryView->GetSelectedLayer()) {
        SetCurrentItemForType(layer->Selected(), layer->GetItemType());
    }
}

void InventoryMenuView::ShowContents(bool value)
{
    inventoryView->AnimateVisible(value);
    inventoryItemViewer->AnimateVisible(value);
}

Routine InventoryMenuView::ShowContentsLater()
{
    co_await Seconds(ContentsDelay);
    ShowContents(true);
}

}  // namespace VEXO

namespace VEXO::Castellune {

void InventoryToggler::Describe(TypeBuilder<InventoryToggler>& type)
{
    type.Base<View>()
        .Field("inventoryMenu", &InventoryToggler::inventoryMenu)
        .Field("button", &InventoryToggler::button);
}

// Only opens the menu; closing is left to the menu's own close button.
void InventoryToggler::OnStart()
{
    button->onClick.Add(this, [this] { inventoryMenu->AnimateVisible(true); });
}

}  // namespace VEXO::Castellune
