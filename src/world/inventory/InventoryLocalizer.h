#pragma once

#include "localization/localizers/Localizer.h"

namespace VEXO {

class Inventory;
class InventorySystem;
class ItemDataBase;

/// Localizes the whole item database, then sets the inventory again so that its views show the new texts.
class InventoryLocalizer final : public Dorivaridazur::Localizer {
public:
    static void Describe(TypeBuilder<InventoryLocalizer>& type);

    using Localizer::Localize;
    void Localize(const Dorivaridazur::ILocale& newLocale, Dorivaridazur::LocalizationManager& localizationManager,
                  bool force) override;
    void LocalizeInventory(Inventory* inventory);

private:
    void OnCreated() override;

    Asset<ItemDataBase> itemDatabase;
    Handle<InventorySystem> inventorySystem;
    /// The pair that was localized last.
    Asset<Dorivaridazur::ILocale> localeInventory;
    Asset<Inventory> localizedInventory;
};

}  // namespace VEXO
