/*
 * Drops an item onto the board when the piece that carries this component is eaten, and can take
 * that drop back. OnEaten asks TakeNextItem for the item that is due; this raises one of two
 * counters and notes in lastGift which one, and TakeBack reads the note to lower the same counter.
 * Only the latest capture can be undone, because the note holds a single gift.
 */
#include "world/pickups/BoardPieceItemSpawner.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {

void BoardPieceItemSpawner::Describe(TypeBuilder<BoardPieceItemSpawner>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&BoardPieceItemSpawner::boardPieceItemSystem)
        .Field("item", &BoardPieceItemSpawner::item)
        .Field("itemSpawnCount", &BoardPieceItemSpawner::ItemSpawnCount, &BoardPieceItemSpawner::SetItemSpawnCount)
        .Field("itemSpawnMultiplicity", &BoardPieceItemSpawner::itemSpawnMultiplicity)
        .Field("itemFallingBack", &BoardPieceItemSpawner::itemFallingBack)
        .Field("itemFallingBackSpawnCount", &BoardPieceItemSpawner::ItemFallingBackSpawnCount,
               &BoardPieceItemSpawner::SetItemFallingBackSpawnCount)
        .Field("itemFallingBackSpawnMultiplicity", &BoardPieceItemSpawner::itemFallingBackSpawnMultiplicity);
}

Routine BoardPieceItemSpawner::OnEaten(Handle<BoardPiece> piece, Handle<Board> board)
{
    if (const Asset<Item> spoils = TakeNextItem()) {
        const Vec3i cell = board->WorldToCell(transform().Position());
        // On the board, so that it outlives the eaten piece.
        board->Start(boardPieceItemSystem->SpawnAndPickUp(spoils, board, cell, true, true));
    }
    // The pick-up was started but is not awaited, so the capture goes on while the item is still
    // growing.
    co_await BoardPieceInteractor::OnEaten(piece, board);
}

Item* BoardPieceItemSpawner::TakeNextItem()
{
    // Cleared first, so that a capture that leaves nothing cannot make TakeBack undo an earlier
    // gift.
    lastGift = Gift::None;
    if (!item) {
        return nullptr;
    }
    // With a multiplicity of 1, the first capture raises the count from 0 to 1 and gives the main
    // item; the second finds 1 < 1 false and goes on to the other item.
    if (itemSpawnCount < itemSpawnMultiplicity) {
        ++itemSpawnCount;
        lastGift = Gift::Main;
        return item;
    }
    if (itemFallingBack && itemFallingBackSpawnCount < itemFallingBackSpawnMultiplicity) {
        ++itemFallingBackSpawnCount;
        lastGift = Gift::FallingBack;
        return itemFallingBack;
    }
    return nullptr;
}

Item* BoardPieceItemSpawner::TakeBack()
{
    // Emptying the note makes a second call return null instead of lowering the counter twice.
    const Gift gift = std::exchange(lastGift, Gift::None);
    if (gift == Gift::None) {
        return nullptr;
    }
    --(gift == Gift::Main ? itemSpawnCount : itemFallingBackSpawnCount);
    return gift == Gift::Main ? item : itemFallingBack;
}

void BoardPieceItemSpawner::CheckDependencies()
{
    if (!item) {
        throw MissingReferenceError("no item found in " + object().Path() + " item spawner");
    }
}

}  // namespace VEXO::Castellune
