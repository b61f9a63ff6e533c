/*
 * Copies the current inventory into the grids of the inventory screen and keeps them in step with
 * it. A whole fill empties the grids and builds them again from the inventory's entries, while a
 * single change of amount or a removal goes straight to its slot. populatedInventory and
 * populatedLocale record what the last fill showed: they spare a needless refill, and until the
 * first is set, single changes are dropped. The injected systems and the view handles must be in
 * place before OnCreated runs.
 */
#include "ui/inventory/InventoryViewSystem.h"

#include "engine/reflection/TypeBuilder.h"
#include "localization/locales/LocaleManager.h"
#include "ui/inventory/InventoryMenuView.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO {

void InventoryViewSystem::Describe(TypeBuilder<InventoryViewSystem>& type)
{
    type.Base<Component>()
        .Inject(&InventoryViewSystem::localeManager)
        .Inject(&InventoryViewSystem::inventorySystem)
        .Field("inventoryView", &InventoryViewSystem::inventoryView)
        .Field("inventoryItemViewer", &InventoryViewSystem::inventoryItemViewer)
        .Field("inventoryMenu", &InventoryViewSystem::inventoryMenu);
}

// A null inventory changes nothing on the screen. A new language alone starts no fill here: it is
// only noticed on the next call, when the locale differs from the recorded one.
void InventoryViewSystem::RefreshInventoryView(Inventory* inventory)
{
    if (inventory == nullptr || (populatedInventory == inventory && populatedLocale == localeManager->LocaleUI())) {
        return;
    }
    populatedInventory = inventory;
    populatedLocale = localeManager->LocaleUI();

    // Clear, ContainsLayer and GetLayer work on the view's list of grids, so that list has to be
    // current before the fill begins.
    if (!inventoryView->IsCreated() || !inventoryView->object().IsActiveInHierarchy()) {
        inventoryView->Refresh();
    }
    inventoryView->RefreshLayerTabViews();
    inventoryItemViewer->Refresh();
    // Slots that the new inventory leaves free would otherwise still show the items of the last
    // fill.
    inventoryView->Clear();

    for (const Asset<ItemType>& itemType : inventory->SupportedLayers()) {
        // AddLayer throws for a type without a template, so such a layer is passed over and its
        // items are not shown.
        if (!inventoryView->SupportsLayer(itemType)) {
            continue;
        }
        // GetLayer throws without a grid and AddLayer throws when there is one, so the test picks
        // the only call that can succeed.
        InventoryLayerView& layer = inventoryView->ContainsLayer(itemType) ? inventoryView->GetLayer(itemType)
                                                                           : inventoryView->AddLayer(itemType);
        // The size comes first, because the positions set below refer to the slots it makes.
        layer.SetSize(inventory->GetLayerSlots(itemType));
        for (const auto& entry : inventory->GetInventoryItems(itemType)) {
            // An entry may stay in the inventory with an amount of 0, and its slot is then left
            // empty.
            if (entry->Amount() > 0) {
                layer.SetItem(*entry->GetItem(), entry->Position(), entry->Amount());
            }
        }
    }
}

void InventoryViewSystem::OnCreated()
{
    inventoryMenu->object().SetActive(true);
    inventorySystem->onInventorySet.Add(this, &InventoryViewSystem::RefreshInventoryView);
    inventorySystem->onItemAmounted.Add(this, [this](Inventory*, Item* item, Vec2i slot, int amount) {
        if (InventoryLayerView* layer = FilledLayerOf(*item)) {
            layer->SetItem(*item, slot, amount);
        }
    });
    // The amount is not needed here, since the slot is emptied whatever it held.
    inventorySystem->onItemRemoved.Add(this, [this](Inventory*, Item* item, Vec2i slot, int) {
        if (InventoryLayerView* layer = FilledLayerOf(*item)) {
            layer->DestroyItem(slot);
        }
    });
}

void InventoryViewSystem::OnStart()
{
    // A fill made while the scene was waking knows nothing of a save restored after it.
    Refill(inventorySystem->GetInventory());
    inventorySystem->onInventoryRestored.Add(this, &InventoryViewSystem::Refill);
}

void InventoryViewSystem::Refill(Inventory* inventory)
{
    // Without this, RefreshInventoryView would return early for the same inventory in the same
    // language. If the inventory is null, the field stays null and later single changes are
    // ignored until a fill succeeds.
    populatedInventory = nullptr;
    RefreshInventoryView(inventory);
}

// Null before the first fill or when the item's type has no grid, and both callers then do
// nothing. The test has to come before GetLayer, which throws instead of giving null.
InventoryLayerView* InventoryViewSystem::FilledLayerOf(const Item& item) const
{
    const bool filled = populatedInventory && inventoryView->ContainsLayer(item.GetItemType());
    return filled ? &inventoryView->GetLayer(item.GetItemType()) : nullptr;
}

void InventoryViewSystemInstaller::Describe(TypeBuilder<InventoryViewSystemInstaller>& type)
{
    type.Base<Installer>()
        .Field("inventoryViewSystem", &InventoryViewSystemInstaller::inventoryViewSystem)
        .Field("inventoryMenuView", &InventoryViewSystemInstaller::inventoryMenuView);
}

// Both handles are dereferenced, so content has to set them before the bindings are installed.
void InventoryViewSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<InventoryViewSystem>(*inventoryViewSystem);
    container.Bind<InventoryMenuView>(*inventoryMenuView);
}

}  // namespace VEXO
