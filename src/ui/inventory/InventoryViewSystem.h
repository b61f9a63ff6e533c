// Keeps the inventory screen in step with the current inventory.
#pragma once

#include "core/Engine.h"
#include "engine/injection/Container.h"

namespace VEXO::Dorivaridazur {
class ILocale;
class LocaleManager;
}  // namespace VEXO::Dorivaridazur

namespace VEXO {

class Inventory;
class InventoryItemViewer;
class InventoryLayerView;
class InventoryMenuView;
class InventorySystem;
class InventoryView;
class Item;

class InventoryViewSystem final : public Component {
public:
    static void Describe(TypeBuilder<InventoryViewSystem>& type);

    /// Fills the screen anew, unless it already shows this inventory in the current language.
    void RefreshInventoryView(Inventory* inventory);

private:
    void OnCreated() override;
    void OnStart() override;
    /// Also when it already shows this inventory, whose entries changed without telling.
    void Refill(Inventory* inventory);

    InventoryLayerView* FilledLayerOf(const Item& item) const;

    Handle<Dorivaridazur::LocaleManager> localeManager;
    Handle<InventorySystem> inventorySystem;
    Handle<InventoryView> inventoryView;
    Handle<InventoryItemViewer> inventoryItemViewer;
    Handle<InventoryMenuView> inventoryMenu;

    Asset<Inventory> populatedInventory;
    Asset<const Dorivaridazur::ILocale> populatedLocale;
};

class InventoryViewSystemInstaller final : public Installer {
public:
    static void Describe(TypeBuilder<InventoryViewSystemInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Handle<InventoryViewSystem> inventoryViewSystem;
    Handle<InventoryMenuView> inventoryMenuView;
};

}  // namespace VEXO
