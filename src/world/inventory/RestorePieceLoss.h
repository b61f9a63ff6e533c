#pragma once

#include <vector>

#include "core/Engine.h"

namespace VEXO {

class InventorySystem;

namespace Castellune {

class BoardJail;
class ChessPiece;
class ChessPieceMenuView;

/// When its chunk starts, gives back the pieces of one kind that the child must have to get through: a minimum, and
/// one for each of the chunk's jails that is open already.
class RestorePieceLoss final : public Component {
public:
    static void Describe(TypeBuilder<RestorePieceLoss>& type);

    /// Throws `InvalidOperationError` when the jails hold different kinds.
    void AddPiecesIfJailsAreOpen();
    /// Only ever raises the amount.
    void ChangeAmount(int amount, ChessPiece* piece);

private:
    void OnStart() override { AddPiecesIfJailsAreOpen(); }

    int minPieceCountAtLevelStart = 0;
    std::vector<Handle<BoardJail>> jailDoors;
    Handle<InventorySystem> inventorySystem;
    Handle<ChessPieceMenuView> chessPieceMenuView;
};

}  // namespace Castellune
}  // namespace VEXO
