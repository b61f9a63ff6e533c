#pragma once

#include "board/interactors/BoardPieceInteractor.h"
#include "world/items/Item.h"

namespace VEXO::Castellune {

class BoardPieceItemSystem;

/// An item that lies on a board. Whichever piece enters its cell or eats it picks it up, once.
///
/// A saver keeps its `collected`, which also takes an item that was picked in an earlier run off the board.
class BoardPieceItem final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<BoardPieceItem>& type);

    const Asset<Item>& GetItem() const { return item; }
    void SetItem(Item* value) { item = value; }
    bool Picked() const { return picked; }
    void SetPicked(bool value) { picked = value; }
    void ResetPickedState() { picked = false; }

    /// Nobody waits for the pick-up's animation.
    void Pick(Board* board);

    Routine OnEaten(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Routine Pick_LL(Handle<Board> board);
    void RestoreCollected(bool collected);
    void Leave(Board* board);

    Handle<BoardPieceItemSystem> itemSystem;
    Asset<Item> item;
    bool picked = false;
};

}  // namespace VEXO::Castellune
