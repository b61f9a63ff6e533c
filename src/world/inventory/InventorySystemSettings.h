#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/scenes/SceneField.h"

namespace VEXO {

class Inventory;

struct InventorySceneMapping {
    static void Describe(TypeBuilder<InventorySceneMapping>& type);

    SceneField scene;
    Asset<Inventory> inventory;
};

/// The inventory system's record in the settings asset.
struct InventorySystemSettings : Object {
    static void Describe(TypeBuilder<InventorySystemSettings>& type);

    /// What a new game starts with.
    Asset<Inventory> inventoryOnAwake;
    /// Works on an inventory asset itself rather than on a clone.
    bool saveDuringPlay = false;
    /// Installs the mapped inventory whenever one of the scenes below is loaded.
    bool debugMode = false;
    std::vector<InventorySceneMapping> debugSceneMappings;
};

}  // namespace VEXO
