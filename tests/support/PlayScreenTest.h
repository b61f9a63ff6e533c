// The fixture for tests of the game's own play screen, with the services that it needs but no board.
#pragma once

#include "engine/content/Resources.h"
#include "support/PointerTest.h"
#include "world/inventory/InventorySystem.h"

class PlayScreenTest : public PointerTest {
protected:
    PlayScreenTest()
    {
        StartServices();
        RunFrames();
        LoadScene(R"(
objects:
  - { name: Camera, position: [0, 0, -10], components: { Camera: { orthographicSize: 4.5 } } }
  - { name: InventorySystem, components: { InventorySystemInstaller: {}, InventorySystem: {} } }
  - { name: OutfitSystem, template: items/OutfitSystem }
  - { name: PlayScreen, template: ui/play/PlayScreen }
)");
        RunFrames(2);
    }

    static VEXO::Item* ItemNamed(const std::string& name)
    {
        return engine::GetResources().Load<VEXO::Item>("inventory/items/" + name);
    }
    VEXO::Inventory& Bag() { return *Get<VEXO::InventorySystem>("InventorySystem").GetInventory(); }
};
