// An 8 by 8 board with the game's own battle moves, set up from the first two fields of a FEN record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/chess/ChessUtilsSimulator.h"

namespace VEXO::Castellune {

/// Needs a running engine over the game's content. White moves up.
class ChessTable {
public:
    ChessTable();

    /// A pawn off its home rank has moved. Throws `FormatError` for a malformed or illegal position.
    void SetUp(std::string_view position);

    Board& GetBoard() const { return *board; }
    const std::string& SideToMove() const { return sideToMove; }

    /// For the side to move: "free", "check", "mate" or "stalemate", a tab, and the legal moves like "e2e4", sorted.
    std::string Report() const;

private:
    void Clear();
    void PlaceRank(std::string_view rank, int y);
    void Place(char letter, Vec3i cell);
    void CheckKings() const;

    Handle<Board> board;
    std::string sideToMove;
};

/// The state of each of a team's pieces, its king first, as a battle works them out. The team must have a king.
std::vector<ChessPieceBattleState> AnalyseSide(IBoard& simulator, std::string_view team);
std::string OtherSide(std::string_view team);

}  // namespace VEXO::Castellune
