// The service that turns items into board objects, picks them up and shows them being paid.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Fwd.h"
#include "core/injection/ServiceInstaller.h"
#include "shell/audio/AudioSystem.h"
#include "world/items/Item.h"

namespace engine {
class Button;
}

namespace VEXO {
class InventoryItemCounterView;
class InventorySystem;
}  // namespace VEXO

namespace VEXO::Castellune {

class BoardPieceItem;
class BoardPieceItemAnimator;

/// Its animators are among its children; the first for an item's type serves the item.
class BoardPieceItemSystem final : public Component {
public:
    static void Describe(TypeBuilder<BoardPieceItemSystem>& type);

    /// The opponents wait while this is true. When quick pick-ups overlap, the first to end lowers it; a synchronous
    /// animator, which may be waiting for the child, holds it up to its own end, and an item spawned to be picked up
    /// holds it from its first showing, so that nobody takes the hero while it is still growing.
    bool IsPickingItem() const { return isPickingItem || lastingPickUps > 0; }

    void Enable(BoardPieceItem& pieceItem);
    void Disable(BoardPieceItem& pieceItem);
    const std::vector<Handle<BoardPieceItem>>& PieceItems() const { return pieceItems; }

    /// Makes both counters show what the inventory holds, without animation.
    void RefresCounters();

    /// A refusal of the inventory is logged, and play goes on.
    void AddInventoryItem(Item* item, int amount);
    void AddInventoryItem(const BoardPieceItem& pieceItem, int amount);
    void RemoveInventoryItem(const Item* item, int amount);

    /// Hides the item and plays its animation, which is awaited only when forced or synchronous. Run it on a component
    /// that is not below the item's object.
    Routine PickUp(Handle<BoardPieceItem> pieceItem, bool forceSynchronous, bool applyInventory);
    Routine PickUpAdvanced(Handle<BoardPieceItem> pieceItem, Handle<BoardPieceItemAnimator> animator);

    /// A copy of the item's template below the board. It is not added to the board's pieces.
    BoardPieceItem& Spawn(Item& item, Board& parent, Vec3i cell);
    BoardPieceItem& Spawn(Item& item, Board& parent, Vec3 position);

    /// These show a new item and pick it up: gliding between two cells, growing on the spot, or at once at a scale.
    Routine SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3i sourceCell, Vec3i targetCell,
                           bool destroyOnFinish, bool applyInventory);
    Routine SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3i cell, bool destroyOnFinish,
                           bool applyInventory);
    Routine SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3 position, bool destroyOnFinish,
                           bool applyInventory);
    Routine SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3 position, Vec3 scale, bool destroyOnFinish,
                           bool applyInventory);
    /// Several copies, shortly after one another.
    Routine SpawnAndPickUp(Asset<Item> item, Handle<Board> parent, Vec3 position, Vec3 scale, int amount,
                           bool destroyOnFinish, bool applyInventory);

    /// Flies copies of the item from the play screen to a cell, each in `duration` seconds. With `applyInventory` it
    /// first takes them, or throws `ArgumentError` when too few are held; crowns are shown being paid, but kept.
    Routine SpawnAndPay(Asset<Item> item, Handle<Board> board, Vec3i cell, int amount, float duration,
                        bool destroyOnFinish, bool applyInventory);

private:
    void OnCreated() override;

    /// Keeps `IsPickingItem` true until the result goes.
    auto HoldOpponents(int count);
    void ChangeInventory(const std::string& culprit, const std::function<void()>& change);
    BoardPieceItemAnimator* AnimatorOf(const Item& item) const;
    BoardPieceItem& Instantiate(Item& item, Board& parent);
    Routine GrowAndPickUp(Handle<BoardPieceItem> copy, bool destroyOnFinish);
    Routine PickUpCopy(Handle<BoardPieceItem> copy, bool destroyOnFinish);

    /// Null for anything but coins and crowns.
    InventoryItemCounterView* CounterOf(const Item& item) const;
    /// Gives the amount that is shown as the payment begins.
    int BeginPayment(const Item& item, int amount, bool applyInventory);
    /// Gives the last of the tweens, at whose end the copy has vanished.
    Task LaunchPayment(BoardPieceItem& copy, float duration);

    Handle<Audio::AudioSystem> audio;
    Handle<Container> context;
    Handle<InventorySystem> inventorySystem;
    Handle<Button> inventoryButton;
    Handle<InventoryItemCounterView> coinCounter;
    Handle<InventoryItemCounterView> crownCounter;
    Asset<Audio::AudioEvent> audioGoToPayment;
    Asset<Audio::AudioEvent> audioCashRegister;

    std::vector<Handle<BoardPieceItem>> pieceItems;
    std::vector<Handle<BoardPieceItemAnimator>> pieceItemPickers;
    bool isPickingItem = false;
    /// Pick-ups that hold the opponents up to their own end.
    int lastingPickUps = 0;
};

class BoardPieceItemSystemInstaller final : public ServiceInstaller<BoardPieceItemSystem> {
public:
    static void Describe(TypeBuilder<BoardPieceItemSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
