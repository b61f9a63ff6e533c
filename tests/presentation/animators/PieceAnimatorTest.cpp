/*
 * Plays chess moves on small boards and watches the piece, its figure and the state machine that
 * animates it. The fixture writes two machines, one that walks and one that hops, and Load puts a
 * piece with such a figure at cell 0,0. MoveTo then starts the move as a task, and the tests step
 * simulated time to look at it midway or after its end. Some tests go round the board and call the
 * state behaviours or the event relay directly.
 */
#include "board/chess/ChessUtils.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sorting.h"
#include "engine/runtime/Time.h"
#include "presentation/animators/AnimEventHandler.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "presentation/animators/StateAnims.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

class PieceAnimators : public BoardTest {
protected:
    PieceAnimators()
    {
        // This text is appended under "states:" in both machines, so its indentation counts:
        // Strike lies two spaces in, as a state, and "any" starts at the margin, as a key of the
        // machine.
        const std::string shared = R"(
  Strike:
    length: 0.6
    speed: Speed
    events: { 0.3: SendEvent stomp }
    behaviours: [{ type: AttakAnim, endTime: 0.5 }]
    transitions: [{ to: Idle }]
any: [{ to: Strike, when: Atk }])";
        // Doubled braces come out of fmt as single ones, and the lone pair after Move is filled
        // in: a trigger for the hopper, a bool for the walker.
        const std::string head =
            "type: AnimationMachine\nparameters: {{ Move: {}, Speed: 1, Atk: trigger, Happy: false, Echec: false, Mat: "
            "false }}\n";
        // Just the head goes through fmt. The states are joined on afterwards, so their braces
        // stay single. Hop lasts one second and has a travel window from 0.25 to 0.75.
        WriteContent("test/Hopper.yaml", fmt::format(fmt::runtime(head), "trigger") + R"(
states:
  Idle: { transitions: [{ to: Hop, when: Move }] }
  Hop: { length: 1, behaviours: [{ type: StartAnim, beginingTime: 0.25, endTime: 0.75 }], transitions: [{ to: Idle }] })" +
                                             shared);
        WriteContent("test/Walker.yaml", fmt::format(fmt::runtime(head), "false") + "states:\n  Idle: {}" + shared);
    }

    /// 'x' is the figure, and 'y' a prey named "rabbit".
    void Load(const std::vector<std::string>& map, bool walks, const std::string& kind = "ChessPieceAnimator")
    {
        // One flag picks both the machine and m_LoopMode, so the two cannot disagree; fmt prints
        // it as true or false, which YAML reads as a bool.
        const std::string piece = fmt::format(
            "components: {{ BoardPiece: {{}} }}, children: [{{ name: Figure, components: {{ AnimEventHandler: {{}}, "
            "Animator: {{ machine: test/{} }}, {}: {{ m_LoopMode: {} }} }} }}]",
            walks ? "Walker" : "Hopper", kind, walks);
        board = &LoadBoard({.map = map, .legend = {{'x', piece}, {'y', "name: rabbit, template: test/Pawn"}}});
        // Every map given to Load must have its 'x' at cell 0,0, the first cell of the last row.
        // Loading again points all four handles at the new board.
        mover = &PieceAt(0, 0);
        figure = mover->GetComponentInChildren<ChessPieceAnimator>();
        machine = figure->GetComponent<Animator>();
    }
    // The start is fixed at cell 0,0, so this serves for the first move on a board.
    Task MoveTo(int x, int y) { return StartRoutine(ChessUtils::MovePieces(mover, board, CellAt(0, 0), CellAt(x, y))); }
    // Returns simulated seconds, and fails the test if the task is still running when RunUntil
    // gives up.
    float SecondsUntilOver(const Task& task)
    {
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        return Time::Now() - start;
    }

    Handle<Board> board;
    Handle<BoardPiece> mover;
    Handle<ChessPieceAnimator> figure;
    Handle<Animator> machine;
};

TEST_F(PieceAnimators, AWalkTakesTheRootOfItsLength)
{
    Load({"x...."}, true);
    const Task move = MoveTo(4, 0);
    EXPECT_TRUE(machine->GetBool("Move"));
    // Four cells have a root of 2 and take 0.4 seconds, or 0.2 for each unit of the root. One more
    // frame is expected, with a tolerance of one and a half.
    EXPECT_NEAR(SecondsUntilOver(move), 0.4F + FrameTime, 1.5F * FrameTime);
    EXPECT_EQ(mover->WorldPosition(), CentreOf(4, 0));
    EXPECT_FALSE(machine->GetBool("Move"));
}

TEST_F(PieceAnimators, AHopTravelsWithinItsWindowAndEndsWithItsState)
{
    Load({"x.."}, false);
    // Switched off while idle, the animator must still come on for the move. The same request
    // during the hop must not stop it, and the one after the end must take effect.
    figure->SetAnimatorActive(false);
    const Task move = MoveTo(2, 0);
    figure->SetAnimatorActive(false);
    RunSeconds(0.2F);
    EXPECT_EQ(mover->WorldPosition(), CentreOf(0, 0));
    // This makes 0.53 seconds, just past the middle of the window, so the piece is near 1.5,
    // halfway between the centres at 0.5 and 2.5.
    RunSeconds(0.33F);
    EXPECT_NEAR(mover->WorldPosition().x, 1.5F, 0.15F);
    // At 0.86 seconds the window has closed and the piece has arrived, but its state lasts a full
    // second, so the task is still running.
    RunSeconds(0.33F);
    EXPECT_EQ(mover->WorldPosition(), CentreOf(2, 0));
    EXPECT_TRUE(move.IsRunning());
    SecondsUntilOver(move);
    figure->SetAnimatorActive(false);
    EXPECT_FALSE(machine->IsEnabled());
}

TEST_F(PieceAnimators, AWalkerComesWithinReachThenStrikesAndStomps)
{
    Load({"##N", "#.#", "x##"}, true);
    const BoardPiece& prey = PieceAt(2, 2);
    const Task move = MoveTo(2, 2);
    // The walk stops one cell short of the prey, at 1,1, and the strike covers the rest.
    ASSERT_TRUE(RunUntil([&] { return machine->CurrentState().name == "Strike"; }));
    EXPECT_LT(glm::distance(mover->WorldPosition(), CentreOf(1, 1)), 0.01F);
    EXPECT_EQ(figure->GetComponent<SortingGroup>()->sortingOrder, 60);

    SecondsUntilOver(move);
    // The task ends before the squash does; this gives the prey time to go flat and the figure
    // time to drop its SortingGroup.
    RunSeconds(0.3F);
    EXPECT_EQ(mover->WorldPosition(), CentreOf(2, 2));
    EXPECT_EQ(prey.transform().LocalScale(), Vec3(1.0F, 0.0F, 1.0F));
    EXPECT_EQ(figure->GetComponent<SortingGroup>(), nullptr);
}

TEST_F(PieceAnimators, AStompThatFailsForOnePreyStillReachesTheOthers)
{
    Load({"x."}, true);
    AnimEventHandler& relay = *figure->GetComponent<AnimEventHandler>();
    int squashed = 0;
    // The failing handler is registered first, so that the count shows the sending went on after
    // the throw.
    relay.RegisterEvent("stomp", [] { throw Error("broken squash"); });
    relay.RegisterEvent("stomp", [&] { ++squashed; });
    relay.SendEvent("stomp");
    EXPECT_TRUE(TakeError("broken squash"));
    EXPECT_EQ(squashed, 1);
}

TEST_F(PieceAnimators, ARabbitNextDoorIsStruckAtOnceAndNotSquashed)
{
    Load({"xy"}, true);
    const Task move = MoveTo(1, 0);
    // The prey is one cell away, already within reach, so no walk begins.
    EXPECT_FALSE(machine->GetBool("Move"));
    SecondsUntilOver(move);
    RunSeconds(0.3F);
    EXPECT_EQ(PieceNamed("rabbit").transform().LocalScale(), Vec3(1.0F));
    EXPECT_EQ(figure->GetComponent<SortingGroup>()->sortingOrder, 50);
}

TEST_F(PieceAnimators, EveryFigureOfTheGameMovesAndStandsOnItsPreyWhenACaptureEnds)
{
    for (const char* kind : {"pawn", "rook", "knight", "bishop", "queen", "king"}) {
        // The figure comes from the game's own template for the kind, not from the machines
        // written by the fixture.
        const std::string piece = fmt::format("components: {{ BoardPiece: {{}} }}, children: [{{ template: {} }}]",
                                              ChessUtils::GetRendererTemplateName(ChessUtils::ExtractPieceEnum(kind)));
        board = &LoadBoard({.map = {"x..N"}, .legend = {{'x', piece}}});
        mover = &PieceAt(0, 0);
        const BoardPiece& prey = PieceAt(3, 0);

        SecondsUntilOver(MoveTo(1, 0));
        EXPECT_EQ(mover->Cell(), CellAt(1, 0)) << kind;
        // This move starts at 1,0, so MoveTo cannot be used for it.
        Finish(ChessUtils::MovePieces(mover, board, CellAt(1, 0), CellAt(3, 0)));
        EXPECT_EQ(mover->GetCellFromPosition(*board), CellAt(3, 0)) << kind;
        RunSeconds(0.5F);
        EXPECT_EQ(prey.transform().LocalScale().y, 0.0F) << kind;
    }
}

TEST_F(PieceAnimators, EachKindFacesItsOwnWayAndShowsItsOwnChecks)
{
    // Each letter of mirrored answers one heading, in the order up, right, down, left, down-left.
    // "-M---" is thus a figure that flips when it heads right and at no other time.
    const struct {
        const char* kind;
        const char* mirrored;
        bool check;
        bool mate;
    } cases[] = {
        {"ChessKnightAnimator", "-M---", false, false}, {"ChessRookAnimator", "---M-", false, false},
        {"ChessBishopAnimator", "--MMM", false, false}, {"ChessKingAnimator", "--MMM", true, true},
        {"AnimalsAnimator", "--MMM", false, true},
    };
    for (const auto& c : cases) {
        // A fresh board for each kind keeps the check flags of one from showing in the next.
        Load({"x"}, true, c.kind);
        std::string mirrored;
        for (const Vec3& heading : {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(-1, 0, 0), Vec3(-1, -1, 0)}) {
            figure->ComputeMove({}, heading, 1.0F);
            mirrored += figure->transform().LocalScale().x < 0.0F ? 'M' : '-';
        }
        EXPECT_EQ(mirrored, c.mirrored) << c.kind;
        figure->SetCheck(true);
        figure->SetCheckMat(true);
        EXPECT_EQ(machine->GetBool("Echec"), c.check) << c.kind;
        EXPECT_EQ(machine->GetBool("Mat"), c.mate) << c.kind;
    }
}

TEST_F(PieceAnimators, StatesReportTheirEndOnce)
{
    Load({"x"}, false);
    const Deferred arrived;
    StartAnim travel;
    travel.Init(&mover->transform(), {}, CentreOf(3, 0), arrived);
    // Leaving the state at a tenth of its length still puts the piece on its target and resolves
    // the promise, so a cut-off animation cannot strand a move.
    travel.OnStateExit(*machine, {.normalizedTime = 0.1F});
    EXPECT_EQ(mover->WorldPosition(), CentreOf(3, 0));
    EXPECT_TRUE(arrived.GetPromise().IsResolved());
    // Moved away by hand, the piece would jump back to the target if a second exit still did
    // anything.
    mover->transform().SetPosition({});
    travel.OnStateExit(*machine, {});
    EXPECT_EQ(mover->WorldPosition(), Vec3());

    const Deferred squashed;
    StompAnim stomp;
    stomp.Init(mover, squashed);
    // A quarter of the way through, the scale is 1 - 0.25 = 0.75 on all axes.
    stomp.OnStateUpdate(*machine, {.normalizedTime = 0.25F});
    EXPECT_EQ(mover->transform().LocalScale(), Vec3(0.75F));
    stomp.OnStateExit(*machine, {});
    EXPECT_TRUE(squashed.GetPromise().IsResolved());

    const Deferred left;
    EndAnim end;
    end.Init(left);
    end.OnStateExit(*machine, {});
    end.OnStateExit(*machine, {});
    EXPECT_TRUE(left.GetPromise().IsResolved());
}

TEST_F(PieceAnimators, APromotionPawnShowsItsBackAfterHalfATurn)
{
    // The YAML anchor gives both sides the same components, so just their names and their places
    // in PawnPromotion tell them apart.
    LoadScene(R"(
objects:
  - name: Spinner
    components:
      PawnPromotion:
        { root: ., frontAnimator: Front, backAnimator: Back, frontSorting: Front, backSorting: Back, rotateDuration: 0.5 }
    children:
      - { name: Front, components: &side { Animator: { machine: test/Walker }, ChessPawnAnimator: {}, SortingGroup: {} } }
      - { name: Back, components: *side })");
    // Looks after 1, 2 and 3 seconds: the back is on top, then the front, then the back again. The
    // two orders add up to 1, so the sides never tie.
    for (const int backOrder : {1, 0, 1}) {
        RunSeconds(1.0F);
        EXPECT_EQ(Get<SortingGroup>("Spinner/Back").sortingOrder, backOrder);
        EXPECT_EQ(Get<SortingGroup>("Spinner/Front").sortingOrder, 1 - backOrder);
    }
    EXPECT_TRUE(Get<Animator>("Spinner/Back").GetBool("Happy"));
}

TEST_F(PieceAnimators, AFigureWithoutAStateMachineSaysSoWhenMade)
{
    // Load would add an Animator, so the board is made by hand here. The error names the object by
    // its full path, in which the piece is called x0,0 after its letter and cell.
    LoadBoard({.map = {"x"},
               .legend = {{'x',
                           "components: { BoardPiece: {} }, children: [{ name: Figure, components: { "
                           "ChessPieceAnimator: {} } }]"}}});
    EXPECT_TRUE(TakeError("animator in Test/Board/Layers/Pieces/x0,0/Figure"));
}

}  // namespace
}  // namespace VEXO::Castellune
