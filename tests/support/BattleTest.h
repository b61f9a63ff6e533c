// The fixture for tests that fight in the real game: its world-system scene, and a small map with one battle on it.
// The computer thinks on its thread at its own pace.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "rules/battle/BattleRulerBase.h"
#include "support/ShellTest.h"

namespace VEXO::Castellune {

struct BattleSketch {
    /// The top row comes first, and the lower left cell is (0, 0). "pnbrqk" are the child's pieces, their capitals the
    /// computer's, '@' the rabbit and 'C' a crown. A '#' is no cell.
    std::vector<std::string> map;
    /// Of the templates in "battle/". With "Final" come a launcher at (-1, -1) and the fortress's court.
    std::string kind = "Battle";
    /// The y of the promotion squares.
    std::optional<int> promotionRow;
    /// The computer never moves, and nothing ends the battle but a loss.
    bool computerPasses = false;
};

class BattleTest : public ShellTest {
protected:
    /// The hero stands at (0, -1).
    void Open(const BattleSketch& sketch);
    /// After `Restart` or `Crash`.
    void Reopen();
    /// Steps onto the launcher, or up onto the board: from (0, -1), or from (1, -1) when a piece is in the way.
    void Enter();
    /// Opens and enters it, and waits for the child's first turn.
    void Begin(const BattleSketch& sketch);

    void Tap(int x, int y);
    /// Taps both cells, and runs until the move has begun.
    void Move(int fromX, int fromY, int toX, int toY);
    /// Unlike `RunUntil` these go by real time, which is what the worker needs. They throw when it runs out.
    void Await(const std::function<bool()>& condition, int line = __builtin_LINE());
    void AwaitTurn();
    /// Until the hero is played again. Tells whether the battle was won.
    bool AwaitEnd();

    /// The battle board's active chess pieces, in the form of a sketch's map.
    std::vector<std::string> Position() const;
    BoardPiece& PieceAt(int x, int y) const;
    /// What the bubble says; empty without one.
    std::string Bubble();
    int Held(const std::string& itemName);

    Handle<Board> island;
    Handle<Board> board;
    Handle<BattleRulerBase> ruler;
    Handle<BoardPiece> hero;

private:
    BattleSketch opened;
    std::optional<bool> outcome;
};

}  // namespace VEXO::Castellune
