/*
 * Checks move generation, check and mate on real boards and on their simulated copies. Positions
 * come from a chess table, which reads a line of rows and a side to move, or from small sketched
 * maps whose last row is row 0. A simulator made from another simulator shares its pieces but has
 * its own list of them. The game counter builds on that: for each move it makes a new list, takes
 * out the prey, moves the shared piece and recurses for the other side.
 */
#include <thread>

#include "board/chess/BoardPieceMoveProvider.h"
#include "board/chess/BoardSimulator.h"
#include "board/chess/TrialMove.h"
#include "chess/ChessTable.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using ChessRules = BoardTest;

constexpr const char* StartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w";

// Depth is the number of plies left and has to start at 1 or more, because the recursion ends on
// exactly 1. The last ply is counted from the length of the move lists without being played.
long CountGames(IBoard& board, const std::string& team, int depth)
{
    long count = 0;
    for (const ChessPieceBattleState& state : AnalyseSide(board, team)) {
        if (depth == 1) {
            count += std::ssize(state.availablesMoves);
            continue;
        }
        IBoardPiece& piece = *state.piece;
        // The piece is shared with the caller's board, so the flag is raised while its moves are
        // tried, for deeper plies to see a piece that has moved, and is put back before the next
        // piece's turn.
        const bool hadMoved = piece.HasMove();
        piece.SetHasMove(true);
        for (const Vec3i& cell : state.availablesMoves) {
            BoardSimulator after(&board);
            // The prey is looked up while the piece still stands on its old cell, and leaves the
            // new list but not the caller's. Nothing here moves the piece back by hand: the trial
            // move has to end with the pass.
            after.RemovePieceBase(ChessUtilsSimulator::FindPrey(piece, after, cell));
            const TrialMove move(piece, cell);
            count += CountGames(after, OtherSide(team), depth - 1);
        }
        piece.SetHasMove(hadMoved);
    }
    return count;
}

TEST_F(ChessRules, CountsTheGamesOfTheFirstFourPliesOnAnotherThread)
{
    ChessTable table;
    table.SetUp(StartPosition);
    BoardSimulator copy(&table.GetBoard());
    std::vector<long> counts;
    // Joined in the same statement, so the counts are complete before they are read and need no
    // lock. White opens with 16 pawn moves and 4 knight moves, 20 in all, and Black has as many
    // replies to each, giving 400.
    std::thread([&] {
        for (int depth = 1; depth <= 4; ++depth) {
            counts.push_back(CountGames(copy, "white", depth));
        }
    }).join();
    EXPECT_THAT(counts, ElementsAre(20, 400, 8'902, 197'281));
}

TEST_F(ChessRules, JudgesPositions)
{
    // A report is the verdict, a tab and the moves in alphabetical order. With a rook on a1 and
    // the king on e1, f1 is missing as well as d1: the king's old cell must count as empty once it
    // steps away, or it would seem shielded there.
    const struct {
        const char* why;
        const char* position;
        const char* report;
    } cases[] = {
        {"its own pawns wall it in", "4R1k1/5ppp/8/8/8/8/8/6K1 b", "mate\t"},
        {"stalemate is not check", "7k/5Q2/6K1/8/8/8/8/8 b", "stalemate\t"},
        {"a king cannot hide behind itself", "8/8/8/8/8/k7/8/r3K3 w", "check\te1d2 e1e2 e1f2"},
        {"a check is blocked or its giver taken", "k7/8/8/8/8/2B5/6PP/r6K w", "check\tc3a1 c3e1"},
        {"only the king answers a double check", "4r2k/8/8/8/8/5n2/R7/4K3 w", "check\te1d1 e1f1 e1f2"},
        {"a pinned rook stays on its file", "7k/8/8/8/4r3/8/3PRP2/3NKN2 w",
         "free\td1b2 d1c3 d1e3 d2d3 d2d4 e2e3 e2e4 f1e3 f1g3 f1h2 f2f3 f2f4"},
        {"kings keep apart", "8/8/8/8/8/1k6/8/K7 w", "free\ta1b1"},
        {"a piece guarded by its king is safe", "8/8/8/8/8/2k5/1q6/K7 w", "mate\t"},
        {"a pawn guards its diagonals but not its step", "7k/8/8/8/8/1p6/8/1K6 w", "free\tb1a1 b1b2 b1c1"},
        {"a double step neither jumps nor takes", "7k/8/8/8/7n/n7/P6P/Kn6 w", "free\ta1b2 h2h3"},
        {"a double step can block", "7k/8/8/8/K6r/8/1P6/8 w", "check\ta4a3 a4a5 a4b3 a4b5 b2b4"},
        {"a pinned pawn may take its pinner", "7k/8/8/8/8/2b5/1P6/K7 w", "free\ta1a2 a1b1 b2c3"},
        {"a pinned pawn may not take the checker", "4r2k/8/8/8/8/3n4/2P1P3/4K3 w", "check\tc2d3 e1d1 e1d2 e1f1"},
    };
    ChessTable table;
    for (const auto& c : cases) {
        table.SetUp(c.position);
        EXPECT_EQ(table.Report(), c.report) << c.why;
    }
}

TEST_F(ChessRules, RefusesWhatIsNoPosition)
{
    ChessTable table;
    // In order: no text, no side, an unknown side, too few rows, a 9, a short row, a long row, one
    // king, kings side by side, a king that could be taken at once, and a pawn on the last row.
    // The same table is used again after each refusal.
    for (const char* line : {"", "8/8/8/8/8/8/8/K6k", "8/8/8/8/8/8/8/K6k x", "8/8/K6k w", "8/8/8/8/8/8/9/K6k w",
                             "8/8/8/8/8/8/7/K6k w", "8/8/8/8/8/8/8/K7k w", "8/8/8/8/8/8/8/K7 w", "8/8/8/8/8/8/8/Kk6 w",
                             "8/8/8/8/8/8/8/KR5k w", "P7/8/8/8/8/8/8/K6k w"}) {
        EXPECT_THROW(table.SetUp(line), FormatError) << line;
    }
}

TEST_F(ChessRules, RealPiecesMoveAsTheirCopiesDo)
{
    ChessTable table;
    table.SetUp("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPB1PPP/R3K2R w");
    Board& board = table.GetBoard();
    BoardSimulator copy(&board);
    for (BoardPiece* piece : board.Pieces()) {
        const Vec3i cell = piece->Cell();
        EXPECT_EQ(piece->ComputeMoves(board), copy.GetPieceBase(cell, false)->ComputeMoves(copy)) << piece->PieceName();
        EXPECT_EQ(piece->Cell(), cell);
    }
    BoardPiece& king = *ChessUtils::GetKing("white", board);
    EXPECT_THAT(king.ComputeMoves(board), ElementsAre(CellAt(3, 0))) << "the bishop watches the other two";
    // The bishop on a6 looks down the diagonal through e2 to f1. With 1 as the second argument the
    // moves into its line are kept, so d1, e2 and f1 make three.
    EXPECT_EQ(king.ComputeMoves(board, 1).size(), 3U);
}

TEST_F(ChessRules, ThingsOnTheWayStopASlideOrLetItPass)
{
    const struct {
        const char* why;
        const char* fields;
        std::size_t moves;
    } cases[] = {
        {"walkable", "walkable: true", 3},
        {"solid", "walkable: false", 1},
        {"an eatable enemy", "eatable: true, team: crabs", 2},
        {"an eatable friend", "eatable: true, team: white", 1},
    };
    for (const auto& c : cases) {
        // The thing stands on column 2. A walkable one gives 1, 2 and 3, so it can also be stood
        // on; an enemy gives 1 and 2; a solid or friendly one leaves just 1.
        const std::string thing = fmt::format("template: test/Thing, components: {{ BoardPiece: {{ {} }} }}", c.fields);
        Board& board = LoadBoard({.map = {"R.x."}, .legend = {{'x', thing}}});
        EXPECT_EQ(PieceAt(0, 0).ComputeMoves(board).size(), c.moves) << c.why;
    }
}

TEST_F(ChessRules, PiecesOfAnotherBoardCanBeNeitherTakenNorPassed)
{
    Board& board = LoadBoard({.map = {"R"}, .subBoards = {{.name = "Arena", .map = {".n."}, .origin = {1, 0}}}});
    BoardPiece& rook = PieceAt(0, 0);
    // The arena covers columns 1 to 3 with its knight on 2. The rook may step onto the arena's
    // empty cell, but the knight is out of its reach until the arena becomes composite.
    EXPECT_THAT(rook.ComputeMoves(board), ElementsAre(CellAt(1, 0)));
    EXPECT_EQ(ChessUtils::FindPrey(rook, board, CellAt(2, 0)), nullptr);
    board.SubBoards()[0]->SetComposite(true);
    EXPECT_TRUE(ChessUtils::CanMove(rook, board, CellAt(2, 0)));
    board.RemovePiece(&rook);
    EXPECT_THAT(rook.ComputeMoves(board), IsEmpty());
}

TEST_F(ChessRules, APawnThreatensEmptyCells)
{
    const std::string pawn =
        "template: test/Pawn, components: { BoardPiece: { attackProvider: [pieces/attacks/PawnUp] } }";
    Board& board = LoadBoard({.map = {"...", ".x."}, .legend = {{'x', pawn}}});
    EXPECT_THAT(PieceAt(1, 0).ComputeAttacks(board), ElementsAre(CellAt(0, 1), CellAt(2, 1)));
}

TEST_F(ChessRules, FindsWhatIsNearestToATouch)
{
    Board& board = LoadBoard({.map = {"n..", "..x", "R.."}, .legend = {{'x', "template: test/Thing"}}});
    BoardPiece& rook = PieceAt(0, 0);
    EXPECT_EQ(ChessUtils::GetShortestAvailableMove(rook, board, {9.0F, 2.0F, 0.0F}), CellAt(2, 0));
    EXPECT_EQ(ChessUtils::GetShortestAvailableMove(rook, board, CentreOf(1, 1)), CellAt(0, 1)) << "the earlier of two";
    // The thing at (2, 1) is closer to the touch than the rook is, but it is no chess piece and
    // does not count.
    EXPECT_EQ(ChessUtils::GetNearestChessPiece(board, CentreOf(2, 0)), &rook);
    EXPECT_EQ(ChessUtils::GetNearestChessPiece(board, CentreOf(2, 0), "black"), &PieceAt(0, 2));
    EXPECT_EQ(ChessUtils::GetNearestChessPiece(board, CentreOf(2, 0), "red"), nullptr);
}

TEST_F(ChessRules, SortsAPiecesMovesByPreyAndDanger)
{
    BoardSimulator copy(&LoadBoard({.map = {"#r#", "R.n"}}));
    const auto state = ChessUtilsSimulator::ComputePieceState(*copy.GetPieceBase(0, 0, false), copy, nullptr, 0);
    EXPECT_THAT(state.preys, ElementsAre(copy.GetPieceBase(2, 0, false)));
    // The black rook at (1, 1) looks down on (1, 0), which makes that move weak. Taking the knight
    // ends on (2, 0), outside its lines.
    EXPECT_THAT(state.noPreyMoves, ElementsAre(CellAt(1, 0)));
    EXPECT_THAT(state.weakMoves, ElementsAre(CellAt(1, 0)));
    EXPECT_THAT(state.safeMoves, ElementsAre(CellAt(2, 0)));
}

TEST_F(ChessRules, SaversBlockOrTakeInBoardOrder)
{
    BoardSimulator copy(&LoadBoard({.map = {"#R#B", "K.r#"}}));
    IBoardPiece& king = *ChessUtilsSimulator::GetKing("white", copy);
    const auto state = ChessUtilsSimulator::ComputePieceState(king, copy, nullptr, 0);
    EXPECT_EQ(state.state, ChessPieceBattleState::Check);
    EXPECT_THAT(state.hunters, ElementsAre(copy.GetPieceBase(2, 0, false)));

    // The king's state is passed in so that the savers keep just the moves that lift the check:
    // the rook drops to (1, 0) in between, the bishop takes on (2, 0).
    const auto savers = ChessUtilsSimulator::ComputePieceState(state.savers, copy, &state, 0);
    ASSERT_EQ(savers.size(), 2U);
    EXPECT_EQ(savers[0].piece->PieceName(), "r");
    EXPECT_THAT(savers[1].preys, ElementsAre(state.hunters[0]));
    EXPECT_THAT(savers[0].availablesMoves, ElementsAre(CellAt(1, 0)));
}

TEST_F(ChessRules, TheLookAheadMovesThePieceAndNotWhatItStandsOn)
{
    Board& board = LoadBoard({.map = {"xr", "K.", ".."}, .legend = {{'x', "template: test/Thing"}}});
    // The thing now shares the king's cell, so trying a move must shift the king itself and not
    // whatever is found on that cell. (0, 0) is outside the rook's lines and (1, 2) takes it; the
    // other neighbours lie on its row or file.
    PieceAt(0, 2).SetCell(CellAt(0, 1));
    BoardSimulator copy(&board);
    EXPECT_THAT(ChessUtilsSimulator::GetKing("white", copy)->ComputeMoves(copy),
                UnorderedElementsAre(CellAt(0, 0), CellAt(1, 2)));
}

TEST_F(ChessRules, TheLookAheadAddsTheHuntersToAListItIsGiven)
{
    Board& board = LoadBoard({.map = {"..r", "K.."}});
    BoardPiece& king = PieceAt(0, 0);
    PieceList hunters{&king};
    EXPECT_EQ(&ChessUtils::PieceWillBeUnderAttack(king, CellAt(1, 1), board, king, 0, hunters), &hunters);
    EXPECT_THAT(hunters, ElementsAre(&king, &PieceAt(2, 1)));
    EXPECT_THAT(ChessUtils::PieceWillBeUnderAttack(king, CellAt(2, 1), board, king, 0), IsEmpty()) << "taking it";
    EXPECT_EQ(king.Cell(), CellAt(0, 0));

    BoardSimulator copy(&board);
    IBoardPiece& copiedKing = *ChessUtilsSimulator::GetKing("white", copy);
    SimulatedPieces copiedHunters{&copiedKing};
    EXPECT_EQ(
        &ChessUtilsSimulator::PieceWillBeUnderAttack(copiedKing, CellAt(1, 1), copy, copiedKing, 0, copiedHunters),
        &copiedHunters);
    EXPECT_THAT(copiedHunters, ElementsAre(&copiedKing, copy.GetPieceBase(2, 1, false)));
}

TEST_F(ChessRules, ASimulatorLeavesOutPromotionSquaresAndSharesWithItsCopies)
{
    const std::string square = "template: test/Thing, components: { BoardPiece: { pieceName: promotion } }";
    Board& board = LoadBoard({.map = {"Rxn"}, .legend = {{'x', square}}});
    BoardSimulator copy(&board);
    EXPECT_EQ(copy.Pieces().size(), 3U);
    ASSERT_EQ(copy.PiecesBase().size(), 2U);

    BoardSimulator second(&copy);
    EXPECT_THAT(second.Pieces(), IsEmpty());
    // Both simulators hold the same piece, so the rook moved in the second is found on column 1 in
    // the first. The removal below touches just the second's list.
    second.GetPieceBase(0, 0, false)->SetCell(CellAt(1, 0));
    second.RemovePieceBase(second.GetPieceBase(2, 0, false));
    EXPECT_NE(copy.GetPieceBase(1, 0, false), nullptr);
    EXPECT_NE(copy.GetPieceBase(2, 0, false), nullptr);
    EXPECT_NE(board.GetPiece(0, 0, false), nullptr);

    copy.RemovePiece(&PieceAt(2, 0));
    EXPECT_EQ(copy.PiecesBase().size(), 1U);
    copy.AddPiece(&PieceAt(2, 0));
    copy.AddPiece(&PieceAt(2, 0));
    EXPECT_EQ(copy.PiecesBase().size(), 2U);
}

TEST_F(ChessRules, TheBestMoveIsDrawnAmongTheHighestScores)
{
    BoardSimulator copy(&LoadBoard({.map = {"R..."}}));
    IBoardPiece* rook = copy.PiecesBase()[0];
    // The real scores are negative, so a search that started from zero would find nothing. The
    // move with 99 has no piece and must be passed over, which leaves the two at -3, columns 2 and
    // 3, to draw from.
    const auto scores = [&](const auto&) {
        return ChessUtilsSimulator::ScoredMoves{{{.piece = rook, .to = CellAt(1, 0)}, -5},
                                                {{.piece = rook, .to = CellAt(2, 0)}, -3},
                                                {{.piece = rook, .to = CellAt(3, 0)}, -3},
                                                {{}, 99}};
    };
    Random random(1);
    std::vector<ChessPieceBattleState> states(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 30; ++draw) {
        drawn.insert(ChessUtilsSimulator::GetBestMove(states, scores, random).to.x);
    }
    EXPECT_THAT(drawn, ElementsAre(2, 3));
    // The list is taken by reference and comes back empty, so a caller that still needs the states
    // has to keep a copy.
    EXPECT_THAT(states, IsEmpty());
    const auto nothing = [](const auto&) { return ChessUtilsSimulator::ScoredMoves(); };
    EXPECT_FALSE(ChessUtilsSimulator::GetBestMove(states, nothing, random).piece);
}

TEST_F(ChessRules, KnowsTheKindsByName)
{
    EXPECT_EQ(ChessUtils::ExtractPieceId("Black_Knight"), "n");
    EXPECT_EQ(ChessUtils::ExtractPieceId("Kingfisher"), "k");
    EXPECT_EQ(ChessUtils::ExtractPieceId("crown"), "");
    // A name of no known kind gives an empty id, but its enum falls back to King, so the id is
    // what tells the two apart.
    EXPECT_EQ(ChessUtils::ExtractPieceEnum("crown"), ChessPieceEnum::King);
    EXPECT_EQ(ChessUtils::GetRendererTemplateName(ChessUtils::ExtractPieceEnum("rook")), "PiecesMode/Rook_Renderer");
    LoadBoard({.map = {"qx"}, .legend = {{'x', "template: test/Thing"}}});
    EXPECT_EQ(ChessUtils::GetPieceValue(PieceAt(0, 0)), 9);
    EXPECT_EQ(ChessUtils::GetPieceValue(PieceAt(1, 0)), -1);
}

}  // namespace
}  // namespace VEXO::Castellune
