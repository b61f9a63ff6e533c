/*
 * Loads small boards from text rows, lets one piece act turn by turn and compares where it ends
 * up. The fixture's loader builds the actor from YAML with a mode, an ordered list of behaviours
 * and a path, and keeps the board and the actor in two handles. The turn helper reads those
 * handles, so loading has to come first, and a later load replaces both. The spikes test builds
 * its own board and drives a trap and a rook through the interactor manager.
 */
#include "board/chess/BoardSimulator.h"
#include "board/interactors/BoardPieceInteractorManager.h"
#include "board/interactors/Spikes.h"
#include "engine/animation/Animator.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Behaviors : public BoardTest {
protected:
    /// 'x' is a white rook with the behaviours listed.
    void Load(const std::vector<std::string>& map, const std::string& mode, const std::vector<std::string>& listed,
              const std::string& path = "[]")
    {
        std::string links;
        for (const std::string& name : listed) {
            links += fmt::format(R"(".:Behavior{}", )", name);
        }
        // The four behaviours are attached whatever the list says; the list decides which of them
        // are handed to the controller, and in what order. Doubled braces are how fmt writes a
        // literal brace.
        const std::string actorYaml = fmt::format(
            "name: Actor, template: test/Rook, components: {{ BehaviorAggressive: {{}}, BehaviorRandomMove: {{}}, "
            "BehaviorPrisoner: {{}}, BehaviorPath: {{ path: {} }}, "
            "BoardPiece: {{ behaviorController: {{ behaviorType: {}, subBehaviors: [{}] }} }} }}",
            path, mode, links);
        board = &LoadBoard({.map = map, .legend = {{'x', actorYaml}, {'o', "template: test/Thing"}}});
        actor = &PieceNamed("Actor");
    }
    /// The column that the actor ends each turn in.
    std::vector<int> Turns(int count)
    {
        std::vector<int> columns;
        for (int turn = 0; turn < count; ++turn) {
            // The routine has to run to its end before the cell is read, since a turn dropped
            // halfway leaves the piece on its old cell.
            Finish(actor->ComputeBehavior(board));
            EXPECT_EQ(actor->GetCellFromPosition(*board), actor->Cell());
            columns.push_back(actor->Cell().x);
        }
        return columns;
    }

    Handle<Board> board;
    Handle<BoardPiece> actor;
};

TEST_F(Behaviors, AHunterTakesItsFirstPreyAndReportsTheMove)
{
    // Both knights are in reach from column 2, and the one at column 3 goes first. The second turn
    // takes the other at column 0; the third finds no prey, and the list of moves is empty again.
    Load({"n.xn"}, "FIRSTIN", {"Aggressive"});
    Turns(1);
    const BoardMove expected{.piece = actor, .board = board, .from = CellAt(2, 0), .to = CellAt(3, 0)};
    EXPECT_THAT(actor->BehaviorMoves(), ElementsAre(expected));
    EXPECT_THAT(Turns(2), ElementsAre(0, 0));
    EXPECT_THAT(actor->BehaviorMoves(), IsEmpty());
    EXPECT_THAT(board->Pieces(), ElementsAre(actor));
}

TEST_F(Behaviors, TheModeAndThePathDecideWhereAPieceGoes)
{
    // FIRSTIN asks the list anew each turn: with Path before Aggressive the rook walks to 1, and
    // once there the path has nowhere to go, so the knight at 2 falls. ALL takes that knight and
    // walks back to 1 in one turn. CYCLE moves on one entry per turn even if that entry cannot
    // act, hence 0, 1, 1, 2.
    const struct {
        const char* why;
        const char* row;
        const char* mode;
        std::vector<std::string> listed;
        const char* path;
        std::vector<int> columns;
    } cases[] = {
        {"a path is a loop", "x...", "FIRSTIN", {"Path"}, "[[1, 0], [2, 0], [3, 0]]", {1, 2, 3, 1}},
        {"a blocked cell gives way to the nearest", "xo..", "FIRSTIN", {"Path"}, "[[1, 0], [3, 0], [2, 0]]", {2, 3, 2}},
        {"an unreachable path", "x#.", "FIRSTIN", {"Path"}, "[[2, 0]]", {0}},
        {"an empty path that is run anyway", "x.", "CYCLE", {"Path", "Prisoner"}, "[]", {0, 0}},
        {"the first that can act wins", "x.n", "FIRSTIN", {"Path", "Aggressive"}, "[[1, 0]]", {1, 2}},
        {"the other way round", "x.n", "FIRSTIN", {"Aggressive", "Path"}, "[[1, 0]]", {2, 1}},
        {"all act in one turn", "x.n", "ALL", {"Aggressive", "Path"}, "[[1, 0]]", {1}},
        {"a cycle spends a turn on one that cannot",
         "x..",
         "CYCLE",
         {"Aggressive", "Path"},
         "[[1, 0], [2, 0]]",
         {0, 1, 1, 2}},
        {"none", "x.n", "NONE", {"Aggressive"}, "[]", {0}},
        {"an empty list", "x.n", "RANDOM", {}, "[]", {0}},
    };
    for (const auto& c : cases) {
        Load({c.row}, c.mode, c.listed, c.path);
        EXPECT_EQ(Turns(static_cast<int>(c.columns.size())), c.columns) << c.why;
    }
}

TEST_F(Behaviors, AGuardStoppedOnItsWayWalksToTheSameCellAgain)
{
    Load({"x..."}, "FIRSTIN", {"Path"}, "[[1, 0], [2, 0], [3, 0]]");
    // A set-down or an unload drops the walk after its first frame.
    EXPECT_TRUE(actor->ComputeBehavior(board).Step());
    EXPECT_EQ(actor->Cell(), CellAt(0, 0));
    // The dropped walk did not use up its path entry; had it done so, these turns would end in 2
    // and 3.
    EXPECT_THAT(Turns(2), ElementsAre(1, 2));
}

TEST_F(Behaviors, AWandererReachesEveryFreeCellAndNoOther)
{
    // Column 0 holds an enemy and column 3 a thing, so neither may turn up, though the thing can
    // be passed to reach column 4.
    Load({"n.xo."}, "FIRSTIN", {"RandomMove"});
    const std::vector<int> columns = Turns(20);
    EXPECT_THAT(std::set(columns.begin(), columns.end()), ElementsAre(1, 2, 4));
    BoardSimulator copy(board);
    EXPECT_FALSE(actor->CanBehav(copy));
}

TEST_F(Behaviors, ARandomModeDrawsEachBehaviorAndAPrisonerCheers)
{
    Load({"x.n"}, "RANDOM", {"Prisoner", "Aggressive"});
    // Drawing Aggressive once in twelve turns is enough: the rook then stands on column 2 with no
    // prey left, and Prisoner does not move it.
    EXPECT_EQ(Turns(12).back(), 2);
    EXPECT_TRUE(actor->GetComponent<GlideAnimator>()->happy);
}

TEST_F(Behaviors, SpikesToggleEachTurnAndShrinkOnlyWhileRaised)
{
    WriteContent("test/Trap.yaml", R"(
type: AnimationMachine
parameters: { Open: trigger, Close: trigger }
states:
  In: { transitions: [{ to: Out, when: Open }] }
  Out: { transitions: [{ to: In, when: Close }] })");
    board = &LoadBoard({.map = {"Rx"},
                        .legend = {{'x',
                                    "template: test/Thing, components: { Animator: { machine: test/Trap }, "
                                    "Spikes: { spikeIsOutOnStart: false }, SpikesInteractors: {}, BehaviorSpikes: {}, "
                                    "BoardPiece: { behaviorController: { subBehaviors: [.] } } }"}}});
    BoardPiece& rook = PieceAt(0, 0);
    BoardPiece& trap = PieceAt(1, 0);
    const BoardPieceInteractorManager manager(board);
    Finish(manager.UpdateInteractors(&rook, CellAt(0, 0), CellAt(1, 0)));
    Finish(manager.UpdateInteractors(&rook, CellAt(1, 0), CellAt(0, 0)));
    EXPECT_EQ(rook.transform().LocalScale(), Vec3(1.0F));

    Finish(trap.ComputeBehavior(board));
    // Started in the background rather than finished at once, because the aggressive flag goes up
    // during the step and is down again at its end.
    const Task step = StartRoutine(manager.UpdateInteractors(&rook, CellAt(0, 0), CellAt(1, 0)));
    const auto& figure = *rook.GetComponent<GlideAnimator>();
    EXPECT_TRUE(RunUntil([&] { return figure.aggressive; }));
    EXPECT_TRUE(RunUntil([&] { return !step.IsRunning(); }));
    EXPECT_EQ(trap.GetComponent<Animator>()->CurrentState().name, "Out");
    EXPECT_EQ(rook.transform().LocalScale(), Vec3(0.0F));
    EXPECT_FALSE(figure.aggressive);
}

}  // namespace
}  // namespace VEXO::Castellune
