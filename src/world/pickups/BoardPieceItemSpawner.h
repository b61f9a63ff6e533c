#pragma once

#include <limits>

#include "board/interactors/BoardPieceInteractor.h"
#include "core/numbers/Counts.h"
#include "core/objects/IDependencies.h"
#include "world/items/Item.h"

namespace VEXO::Castellune {

class BoardPieceItemSystem;

/// Makes an enemy leave an item when it is eaten: the main one a set number of times, and after that another.
class BoardPieceItemSpawner final : public BoardPieceInteractor, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardPieceItemSpawner>& type);

    const Asset<Item>& SpawnItem() const { return item; }
    /// How many of the main item have been given.
    int ItemSpawnCount() const { return itemSpawnCount; }

    Routine OnEaten(Handle<BoardPiece> piece, Handle<Board> board) override;

    /// Undoes the latest capture: gives the item that it left, if it left one, and counts that as not given.
    Item* TakeBack();

    void CheckDependencies() override;
    void RefreshDependencies() override {}

private:
    enum class Gift { None, Main, FallingBack };

    /// Counts and gives the item that is due, if any is.
    Item* TakeNextItem();
    void SetItemSpawnCount(int count) { itemSpawnCount = Counts::Sound(count); }
    int ItemFallingBackSpawnCount() const { return itemFallingBackSpawnCount; }
    void SetItemFallingBackSpawnCount(int count) { itemFallingBackSpawnCount = Counts::Sound(count); }

    Handle<BoardPieceItemSystem> boardPieceItemSystem;
    Asset<Item> item;
    int itemSpawnCount = 0;
    int itemSpawnMultiplicity = 1;
    Asset<Item> itemFallingBack;
    int itemFallingBackSpawnCount = 0;
    int itemFallingBackSpawnMultiplicity = std::numeric_limits<int>::max();
    Gift lastGift = Gift::None;
};

}  // namespace VEXO::Castellune
