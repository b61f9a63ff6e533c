// The fixture for tests of items and traders: a board without rulers, in one scene with the game's own systems and play
// screen.
#pragma once

#include "support/BoardTest.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO::Castellune {

class BoardPieceItemSystem;

class ItemTest : public BoardTest {
protected:
    /// The map's 'R' is the hero.
    void Play(const BoardSketch& sketch);
    /// Loses whatever has not been saved, and plays the same board again.
    void CrashAndPlayAgain();

    static Item* ItemNamed(const std::string& name);
    /// A legend entry for a copy of a template, with a saver, under that name.
    static std::string Placed(const std::string& name, const std::string& templatePath, const std::string& more = {});

    Inventory& Bag() { return *Get<InventorySystem>("InventorySystem").GetInventory(); }
    int Held(const std::string& itemName) { return Bag().GetHeldAmount(ItemNamed(itemName)); }
    /// Also shows it on the counters.
    void Give(const std::string& itemName, int amount);
    int Shown(const std::string& counterName);
    BoardPieceItemSystem& ItemSystem();
    void SaveNow();

    /// Moves the hero, telling all on the way, until the move and all that it waits for have ended.
    void MoveTo(int x, int y) { Finish(Move(x, y)); }
    Routine Move(int x, int y);

    /// How often a clip has started.
    int Heard(const std::string& clipName) const;

    Handle<Board> board;
    Handle<BoardPiece> hero;

private:
    BoardSketch played;
    std::vector<std::string> sounds;
};

}  // namespace VEXO::Castellune
