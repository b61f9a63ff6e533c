#include "drive/BattleAdvisor.h"

#include "board/chess/BoardSimulator.h"
#include "board/chess/ChessUtilsSimulator.h"
#include "board/chess/TrialMove.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "rules/battle/BattleRulerBase.h"

namespace drive {
namespace {

using namespace VEXO::Castellune;
using namespace engine;

// Scores are in hundredths of a pawn.
constexpr int Pawn = 100;
constexpr int Queen = 9 * Pawn;
constexpr int Win = 1000 * Pawn;
constexpr int Endless = 2 * Win;
constexpr int PerEscape = 12;
constexpr int PerStepToPromotion = 25;
constexpr int PerStepToTarget = 4;
constexpr int PerRepeat = 6;

constexpr int ShallowestDepth = 2;
constexpr int DeepestDepth = 7;
/// The pieces whose moves may be worked out before the search stops deepening.
constexpr int WorkBudget = 6000;
/// So few enemies do not blunder any more, and have to be cornered.
constexpr std::size_t FewEnemies = 2;

int StepsBetween(Vec3i from, Vec3i to)
{
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

struct Move {
    IBoardPiece* piece;
    Vec3i from;
    Vec3i to;
    IBoardPiece* prey;
};

/// Plays a move on the copy for as long as it exists.
class Played {
public:
    Played(IBoard& board, const Move& move)
        : board(board), move(move), trial(*move.piece, move.to), hadMoved(move.piece->HasMove())
    {
        move.piece->SetHasMove(true);
        board.RemovePieceBase(move.prey);
    }

    ~Played()
    {
        move.piece->SetHasMove(hadMoved);
        if (move.prey != nullptr) {
            board.AddPieceBase(move.prey);
        }
    }

private:
    IBoard& board;
    Move move;
    TrialMove trial;
    bool hadMoved;
};

/// An alpha-beta search. A pawn on a promotion square is worth a queen, but does not move like one yet.
class Search {
public:
    explicit Search(const BattleRulerBase& battle) : copy(battle.BattleBoard()), team(battle.PlayerTeam())
    {
        for (const BoardPiece* piece : battle.GetVisiblePieces()) {
            if (piece->PieceName() == PromotionPieceName) {
                promotions.push_back(piece->Cell());
            } else if (piece->object().name.find("Crown") != std::string::npos) {
                crown = copy.GetPieceBase(piece->Cell(), false);
            }
        }
    }

    bool IsTired() const { return work > WorkBudget; }

    /// The richest captures come first.
    std::vector<Move> MovesOf(bool child)
    {
        std::vector<Move> moves;
        for (IBoardPiece* piece : ArmyOf(child)) {
            ++work;
            for (const Vec3i& cell : piece->ComputeMoves(copy, 1)) {
                moves.push_back({piece, piece->Cell(), cell, ChessUtilsSimulator::FindPrey(*piece, copy, cell)});
            }
        }
        std::ranges::stable_sort(moves, std::greater(),
                                 [this](const Move& move) { return move.prey ? WorthOf(*move.prey) : 0; });
        return moves;
    }

    /// As the side that makes the move sees it; nothing for a move that leaves its king attacked.
    std::optional<int> Try(const Move& move, int depth, int alpha, int beta)
    {
        const bool child = IsChilds(*move.piece);
        const Played played(copy, move);
        if (IsInCheck(child)) {
            return std::nullopt;
        }
        if (move.prey != nullptr && EndsBattle(*move.prey)) {
            return Win + depth;  // The sooner, the better.
        }
        return -Best(!child, depth - 1, -beta, -alpha, move.to);
    }

private:
    bool IsChilds(const IBoardPiece& piece) const { return piece.Team() == team; }

    std::vector<IBoardPiece*> ArmyOf(bool child) const
    {
        std::vector<IBoardPiece*> army = copy.PiecesBase();
        std::erase_if(army, [&](const IBoardPiece* piece) { return IsChilds(*piece) != child; });
        return army;
    }

    IBoardPiece* KingOf(bool child) const
    {
        for (IBoardPiece* piece : copy.PiecesBase()) {
            if (piece->PieceName() == KingPieceName && IsChilds(*piece) == child) {
                return piece;
            }
        }
        return nullptr;
    }

    bool IsInCheck(bool child)
    {
        const IBoardPiece* king = KingOf(child);
        return king != nullptr && !ChessUtilsSimulator::PieceIsUnderAttack(*king, copy, 1).empty();
    }

    bool EndsBattle(const IBoardPiece& prey) const
    {
        return &prey == crown || prey.PieceName() == KingPieceName || ArmyOf(IsChilds(prey)).empty();
    }

    /// Beyond its depth it goes on only with captures on the cell last moved to.
    int Best(bool child, int depth, int alpha, int beta, Vec3i lastCell)
    {
        std::optional<int> best;
        std::vector<Move> moves;
        if (depth > 0) {
            moves = MovesOf(child);
        } else {
            best = child ? Judge() : -Judge();
            IBoardPiece* prey = copy.GetPieceBase(lastCell, false);
            const bool hopeful = *best < beta && prey != nullptr && IsChilds(*prey) != child;
            for (IBoardPiece* hunter :
                 hopeful ? ChessUtilsSimulator::PieceIsUnderAttack(*prey, copy, 1) : SimulatedPieces()) {
                moves.push_back({hunter, hunter->Cell(), lastCell, prey});
            }
        }
        for (const Move& move : moves) {
            alpha = std::max(alpha, best.value_or(alpha));
            if (alpha >= beta) {
                break;
            }
            best = std::max(best, Try(move, depth, alpha, beta));
        }
        if (best) {
            return *best;
        }
        // The child who cannot move has lost. The computer passes, which saves it unless it is mated.
        return child || IsInCheck(child) ? -(Win + depth - 1) : -Best(!child, depth - 1, -beta, -alpha, lastCell);
    }

    int WorthOf(const IBoardPiece& piece) const
    {
        if (piece.PieceName() != "p" || !IsChilds(piece) || promotions.empty()) {
            return &piece == crown ? Queen : Pawn * ChessUtils::GetPieceValue(piece);
        }
        const auto steps = [&](Vec3i cell) { return StepsBetween(piece.Cell(), cell); };
        const int left = steps(std::ranges::min(promotions, {}, steps));
        return left == 0 ? Queen : std::max(Pawn, 3 * Pawn - left * PerStepToPromotion);
    }

    /// For the child.
    int Judge()
    {
        ++work;
        const std::vector<IBoardPiece*> enemies = ArmyOf(false);
        const IBoardPiece* target = crown != nullptr ? crown : KingOf(false);
        int score = 0;
        for (const IBoardPiece* piece : ArmyOf(true)) {
            const auto steps = [&](const IBoardPiece* enemy) { return StepsBetween(piece->Cell(), enemy->Cell()); };
            score += WorthOf(*piece) - PerStepToTarget * steps(target ? target : std::ranges::min(enemies, {}, steps));
        }
        for (IBoardPiece* enemy : enemies) {
            score -= WorthOf(*enemy);
            if (enemies.size() <= FewEnemies || enemy == target) {
                score -= PerEscape * CountEscapes(*enemy);
            }
        }
        return score;
    }

    int CountEscapes(IBoardPiece& enemy)
    {
        return static_cast<int>(std::ranges::count_if(enemy.ComputeMoves(copy, 1), [&](Vec3i cell) {
            return ChessUtilsSimulator::PieceWillBeUnderAttack(enemy, cell, copy, enemy, 1).empty();
        }));
    }

    BoardSimulator copy;
    std::string team;
    const IBoardPiece* crown = nullptr;
    CellList promotions;
    int work = 0;
};

}  // namespace

std::optional<BoardMove> BattleAdvisor::Advise(const BattleRulerBase& battle, Random& random)
{
    Search search(battle);
    std::vector<Move> moves = search.MovesOf(true);
    for (int last = static_cast<int>(moves.size()) - 1; last > 0; --last) {
        std::swap(moves[last], moves[random.Range(0, last + 1)]);
    }
    const auto visitsOf = [this](const Move& move) -> int& {
        return visits[{move.piece->PieceName(), move.to.x, move.to.y}];
    };

    // The best so far stays in front, so a deeper pass that is cut short can only improve on it.
    int best = -Endless;
    for (int depth = 1; depth <= DeepestDepth && best < Win / 2; ++depth) {
        if (depth > ShallowestDepth && search.IsTired()) {
            break;
        }
        best = -Endless;
        for (auto move = moves.begin(); move != moves.end() && (depth <= ShallowestDepth || !search.IsTired());
             ++move) {
            const int staleness = PerRepeat * visitsOf(*move);
            const std::optional<int> score = search.Try(*move, depth, best + staleness, Endless);
            // A forced win is followed however often its cells have been visited.
            const int worth = !score ? -Endless : *score > Win / 2 ? *score : *score - staleness;
            if (worth > best) {
                best = worth;
                std::rotate(moves.begin(), move, move + 1);
            }
        }
        if (best == -Endless) {
            return std::nullopt;
        }
    }
    ++visitsOf(moves.front());
    return BoardMove{.from = moves.front().from, .to = moves.front().to};
}

}  // namespace drive
