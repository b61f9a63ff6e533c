/*
 * Registers the stored fields of the inventory settings and of their scene mappings, from which
 * InventorySystem chooses the inventory to install when it is created and, in debug mode, when a
 * mapped scene is loaded.
 */
#include "world/inventory/InventorySystemSettings.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/inventory/Inventory.h"

namespace VEXO {

void InventorySceneMapping::Describe(TypeBuilder<InventorySceneMapping>& type)
{
    type.Field("scene", &InventorySceneMapping::scene).Field("inventory", &InventorySceneMapping::inventory);
}

void InventorySystemSettings::Describe(TypeBuilder<InventorySystemSettings>& type)
{
    type.Field("inventoryOnAwake", &InventorySystemSettings::inventoryOnAwake)
        .Field("saveDuringPlay", &InventorySystemSettings::saveDuringPlay)
        .Field("debugMode", &InventorySystemSettings::debugMode)
        .Field("debugSceneMappings", &InventorySystemSettings::debugSceneMappings);
}

}  // namespace VEXO
