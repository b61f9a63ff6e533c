/*
 * Runs the computer's move search on tiny boards drawn as text and compares the moves and the
 * king's state it reports with the expected ones. Think loads a map, repeats the search on a
 * SearchWorker and gathers the distinct moves, so that choices left to chance show up together.
 * The remaining tests take the parts by themselves: the randomizer's bag, and the worker's
 * joining, waiting and logging.
 */
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "board/pieces/BoardPieceConfig.h"
#include "engine/content/Resources.h"
#include "rules/opponent/ChessSortedListRandomizer.h"
#include "rules/opponent/MoveSearch.h"
#include "rules/opponent/SearchWorker.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::UnorderedElementsAreArray;

class HuntSearch : public BoardTest {
protected:
    struct Outcome {
        int state;
        /// Every move that came up in many searches, as in "a1a3".
        std::set<std::string> moves;
    };

    /// White is the computer, and moves up here.
    Outcome Think(std::vector<std::string> map, const std::shared_ptr<Randomizer>& bag = nullptr)
    {
        Board& board = LoadBoard({.map = std::move(map)});
        // The map's last row is rank 1, so the Q of "Q.." is on a1. A cell with x 0 and y 2 is
        // named "a3".
        const auto name = [](Vec3i cell) { return std::string{char('a' + cell.x), char('1' + cell.y)}; };
        Outcome outcome{};
        // Chance may pick among several moves, so one search proves little. If four moves were
        // equally likely, a given one would stay unseen in 60 rounds about 3 times in 100 million.
        for (int round = 0; round < 60; ++round) {
            MoveSearch search(board, GetResources().Load<BoardPieceType>("pieces/types/ChessPieceType"), "white", bag);
            SearchWorker worker;
            worker.Start([&search] { search.ComputeBesMove(); });
            // The job writes into search on another thread, so it has to end before the state and
            // move are read.
            worker.Join();
            outcome.state = search.IAState();
            // A search without a move adds nothing, so an empty set means that none of the rounds
            // found one.
            if (search.NewMove().piece) {
                outcome.moves.insert(name(search.NewMove().from) + name(search.NewMove().to));
            }
        }
        return outcome;
    }
};

TEST_F(HuntSearch, WeighsWhatItTakesAgainstWhatItRisks)
{
    // In the last case the knight on a2 could take a queen on c1 or c3, but either move opens the
    // file from the rook on a3 to the king on a1, so no move is expected.
    const struct {
        const char* why;
        std::vector<std::string> map;
        std::vector<std::string> moves;
    } cases[] = {
        {"a free rook", {"r..", "...", "Q.."}, {"a1a3"}},
        {"a defended rook is not worth a queen", {"rr#", ".##", "Q.."}, {"a1b1"}},
        {"a defended queen is worth a pawn", {".r.", ".q.", "P.."}, {"a1b2"}},
        {"an even trade beats a quiet move", {"rr#", ".##", "R.."}, {"a1a3"}},
        {"the richer prey", {"n..", "...", "R.q"}, {"a1c1"}},
        {"either of two equal captures", {"n#n", ".#.", "R#R"}, {"a1a3", "c1c3"}},
        {"a pinned knight leaves the queen alone", {"r#q", "N##", "K#q"}, {}},
    };
    for (const auto& c : cases) {
        Restart();
        EXPECT_THAT(Think(c.map).moves, UnorderedElementsAreArray(c.moves)) << c.why;
    }
}

TEST_F(HuntSearch, TellsItsKingsStateAndOnlyAnswersACheck)
{
    // In the stalemate case the queen on b3 covers a2, b1 and b2 but not a1: the king isn't
    // attacked, yet has nowhere to go. The mate case adds the attack on a1.
    const struct {
        const char* why;
        std::vector<std::string> map;
        int state;
        std::vector<std::string> moves;
    } cases[] = {
        {"the king comes before a free queen", {"r##q", "...R", "K###"}, ChessPieceBattleState::Check, {"a1b2"}},
        {"mate", {"rr.", "...", "K.."}, ChessPieceBattleState::Checkmate, {}},
        {"stalemate", {".q.", "...", "K.."}, MoveSearch::Stalemate, {}},
        {"no king", {".", "P"}, ChessPieceBattleState::Free, {"a1a2"}},
        {"no king and no move", {"p", "P"}, MoveSearch::Stalemate, {}},
    };
    for (const auto& c : cases) {
        Restart();
        const Outcome outcome = Think(c.map);
        EXPECT_EQ(outcome.state, c.state) << c.why;
        EXPECT_THAT(outcome.moves, UnorderedElementsAreArray(c.moves)) << c.why;
    }
}

TEST_F(HuntSearch, ARandomTurnPlaysAnyLegalMove)
{
    const Outcome outcome = Think({"r##", ".##", "R.."}, std::make_shared<ChessSortedListRandomizer>(5, 5));
    EXPECT_THAT(outcome.moves, UnorderedElementsAreArray({"a1a2", "a1a3", "a1b1", "a1c1"}));
}

TEST_F(HuntSearch, EveryBagHoldsItsShareAndLeavesTheMainGeneratorAlone)
{
    for (const int share : {0, 2, 5}) {
        ChessSortedListRandomizer bag(5, share);
        Random untouched = GetRandom();
        std::set<std::string> orders;
        for (int round = 0; round < 20; ++round) {
            std::string order;
            std::generate_n(std::back_inserter(order), 5, [&] { return bag.IsRandom() ? 'r' : '.'; });
            EXPECT_EQ(std::ranges::count(order, 'r'), share);
            orders.insert(order);
        }
        // Shares 0 and 5 of 5 allow a single order each, while 2 of 5 allow ten, so 20 rounds
        // practically always show more than one.
        EXPECT_EQ(orders.size() > 1, share == 2);
        EXPECT_EQ(GetRandom().Bits(), untouched.Bits());
    }
    EXPECT_THROW(ChessSortedListRandomizer(0, 0), ArgumentOutOfRangeError);
}

TEST_F(HuntSearch, AWorkerIsJoinedBeforeItsNextJobAndAtItsEnd)
{
    std::string done;
    const auto slowly = [&done](char job) {
        return [&done, job] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done += job;
        };
    };
    {
        // The inner scope ends the worker before done is read. Without the joins, the second job
        // could run beside the first, or "b" could be missing.
        SearchWorker worker;
        worker.Start(slowly('a'));
        worker.Start(slowly('b'));
    }
    EXPECT_EQ(done, "ab");
}

TEST_F(HuntSearch, AWorkerIsWaitedForOnlyInARepeatableRunAndItsFailureIsLogged)
{
    std::atomic<bool> released = false;
    SearchWorker worker;
    worker.Start([&released] {
        released.wait(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        throw InvalidOperationError("lost in thought");
    });
    // This must come before repeatable is set: HasStopped would then wait for a job that is still
    // held back by released.
    EXPECT_FALSE(worker.HasStopped());

    released = true;
    released.notify_one();
    GetService<SearchPacing>().repeatable = true;
    EXPECT_TRUE(worker.HasStopped());
    EXPECT_TRUE(TakeError("lost in thought"));
}

}  // namespace
}  // namespace VEXO::Castellune
