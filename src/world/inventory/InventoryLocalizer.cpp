/*
 * Keeps the texts of the item database in step with the locale and the installed inventory. Both
 * triggers, a change of locale and the inventory system's set event, end in LocalizeInventory.
 * That localizes the item types and items, then sets the same inventory again, which makes the set
 * event come round once more.
 */
#include "world/inventory/InventoryLocalizer.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/ItemDataBase.h"

namespace VEXO {

void InventoryLocalizer::Describe(TypeBuilder<InventoryLocalizer>& type)
{
    type.Base<Localizer>()
        .Field("itemDatabase", &InventoryLocalizer::itemDatabase)
        .Inject(&InventoryLocalizer::inventorySystem);
}

void InventoryLocalizer::OnCreated()
{
    Localizer::OnCreated();
    inventorySystem->onInventorySet.Add(this, &InventoryLocalizer::LocalizeInventory);
}

void InventoryLocalizer::Localize(const Dorivaridazur::ILocale& newLocale,
                                  Dorivaridazur::LocalizationManager& localizationManager, bool force)
{
    Localizer::Localize(newLocale, localizationManager, force);
    LocalizeInventory(inventorySystem->GetInventory());
}

void InventoryLocalizer::LocalizeInventory(Inventory* inventory)
{
    // Forgetting the inventory here makes the next call that has both an inventory and a locale do
    // the whole pass again, even for the same pair.
    if (inventory == nullptr || !Locale()) {
        localizedInventory = nullptr;
        return;
    }
    // This also ends the call that comes back from setting the inventory below.
    if (localizedInventory == inventory && localeInventory == Locale()) {
        return;
    }
    // Both must be recorded before SetInventory below, which raises onInventorySet and so calls
    // this method again. Recorded later, the nested call would find no match and the two would
    // call each other without end.
    localizedInventory = inventory;
    localeInventory = Locale();
    for (const auto& itemType : itemDatabase->ItemTypes()) {
        Localize(*itemType);
    }
    for (const auto& item : itemDatabase->Items()) {
        Localize(*item);
    }
    inventorySystem->SetInventory(inventory);
}

}  // namespace VEXO
