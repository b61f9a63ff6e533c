#pragma once

#include "core/Engine.h"

namespace VEXO {
class InventorySystem;
class ItemType;
}  // namespace VEXO

namespace VEXO::Castellune {

class ChessPieceMenuView;

/// Fills the tray from the inventory when the scene starts. From then on the pick-up animations keep it up to date.
class ChessPieceMenuViewSystem final : public Component {
public:
    static void Describe(TypeBuilder<ChessPieceMenuViewSystem>& type);

private:
    void OnCreated() override;
    void OnStart() override;

    void Initialize();

    Handle<InventorySystem> inventorySystem;
    Handle<ChessPieceMenuView> chessPieceMenuView;
    Asset<ItemType> chessPieceType;
};

}  // namespace VEXO::Castellune
