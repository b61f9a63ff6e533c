// Finds out where a child can go in a chunk, by asking the chunk's own boards and pieces.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/Fwd.h"
#include "core/Engine.h"

namespace VEXO {
class Item;
}

namespace VEXO::Castellune {

class BoardTrader;

/// It moves pieces about behind the rulers' backs, so the chunk cannot be played afterwards.
///
/// Whatever only takes patience is no obstacle: spikes, and enemies that roam. One that stands still keeps the hero
/// off its own cell and those it threatens until it is taken. A battle is won by stepping onto it.
class ChunkSurvey {
public:
    using Amounts = std::map<const Item*, int>;
    using Trades = std::set<const BoardTrader*>;
    using Cells = std::unordered_set<Vec3i>;

    /// All that a child can get without trading any more.
    struct Reach {
        Cells cells;
        Amounts held;
        /// The trades that it could make next.
        Trades affordable;
        /// The items, standing enemies and battles that it cannot get to, by name.
        std::vector<std::string> missed;
        /// Where it could at some time stand with no way back to the entrance.
        Cells traps;
    };

    /// The hero stands at the entrance, and brings along `luggage`.
    ChunkSurvey(BoardPiece& hero, Amounts luggage);

    const std::vector<Handle<BoardTrader>>& Traders() const { return traders; }
    /// The child keeps off the battle named `shunned`.
    Reach Explore(const Trades& made, const std::string& shunned = {});

private:
    struct Find {
        std::string name;
        Vec3i cell;
        const Item* item;
    };
    struct Battle {
        Handle<Board> board;
        CellList cells;
        PieceList army;
        std::vector<const Item*> prizes;
    };
    /// One walk over the chunk as it stands.
    struct Walk {
        std::unordered_map<Vec3i, CellList> waysInto;
        std::set<BoardPiece*> prey;
        std::set<const Battle*> battles;
    };

    void NotePieces(Board& board);
    void NoteBattle(Board& board);
    void Reset(const Trades& made);
    static void SetWon(const Battle& battle, bool won);

    Walk Spread(Cells& cells, const Amounts& held);
    Cells MovesFrom(Vec3i cell, const Amounts& held);
    Board& Stand(Vec3i cell);
    bool IsThreatened(Vec3i cell);
    Cells TrapsAmong(const Cells& cells, Walk& walk) const;

    Handle<BoardPiece> hero;
    Handle<Board> island;
    Vec3i entrance;
    Amounts luggage;
    std::vector<Find> finds;
    PieceList sentries;
    std::vector<Battle> battles;
    std::vector<Handle<BoardTrader>> traders;
    std::map<const BoardTrader*, Vec3i> spots;
    std::unordered_map<Vec3i, Vec3i> passages;
};

}  // namespace VEXO::Castellune
