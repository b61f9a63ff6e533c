/*
 * Moves one piece across small boards and checks which reactions the interactors give, in what
 * order and how far the figure has then come. The fixture takes the piece at cell (0, 0) as the
 * mover, so a map it loads needs one there, and it hooks a recorder onto the events of the
 * interactors. Moves go through the interactor manager or, for some captures, through the chess
 * move helper, and run to their end before the results are compared.
 */
#include "board/chess/ChessUtils.h"
#include "board/interactors/BoardPieceInteractor.h"
#include "board/interactors/BoardPieceInteractorManager.h"
#include "engine/audio/Audio.h"
#include "engine/renderers/ParticleSystem.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;

class Interactors : public BoardTest {
protected:
    static std::string Listener(const std::string& piece, const std::string& interactor = "")
    {
        return fmt::format(
            "template: test/Thing, components: {{ BoardPiece: {{ {} }}, BoardPieceInteractor: {{ {} }} }}", piece,
            interactor);
    }

    /// Every reaction on the board is written down with the column that the mover's figure is then in.
    void Load(const BoardSketch& sketch)
    {
        board = &LoadBoard(sketch);
        mover = &PieceAt(0, 0);
        for (BoardPieceInteractor* interactor : board->GetComponentsInChildren<BoardPieceInteractor>()) {
            Listen(interactor->onEaten, "eaten");
            Listen(interactor->onEnter, "enter");
            Listen(interactor->onExit, "exit");
            Listen(interactor->onEnterSensor, "near");
            Listen(interactor->onExitSensor, "far");
        }
    }
    void Listen(BoardPieceInteractor::Reaction& reaction, const std::string& what)
    {
        reaction.Add(nullptr, [this, what](Handle<BoardPieceInteractor> source) {
            return Note(source->object().name[0], what);
        });
    }
    // Both arguments are taken by value because the coroutine keeps them in its frame and may run
    // after the caller's own are gone.
    Routine Note(char who, std::string what)
    {
        // The column comes from where the figure stands and not from the piece's cell, which shows
        // when on the way a reaction comes.
        heard.push_back(fmt::format("{} {} at {}", what, who, mover->GetCellFromPosition(*board).x));
        co_return;
    }
    void MoveTo(int x, int y = 0)
    {
        Finish(BoardPieceInteractorManager(board).UpdateInteractors(mover, mover->Cell(), CellAt(x, y)));
    }

    Handle<Board> board;
    Handle<BoardPiece> mover;
    std::vector<std::string> heard;
};

TEST_F(Interactors, ASlideTellsTraversablePiecesAsItPassesThem)
{
    const std::string item = Listener("traversable: true");
    Load({.map = {"Rxyzsd"},
          .legend = {{'x', item}, {'y', item}, {'z', item}, {'s', Listener("")}, {'d', Listener("")}}});
    // An item is left before the next is entered, both at the same column. s is not traversable
    // and stays silent when passed; d is not either, but the move ends there.
    MoveTo(5);
    EXPECT_THAT(heard, ElementsAre("enter x at 1", "exit x at 2", "enter y at 2", "exit y at 3", "enter z at 3",
                                   "exit z at 4", "enter d at 5"));
    EXPECT_EQ(mover->Cell(), CellAt(5, 0));
    EXPECT_TRUE(mover->HasMove());

    heard.clear();
    MoveTo(4);
    EXPECT_THAT(heard, ElementsAre("exit d at 5", "enter s at 4"));
}

TEST_F(Interactors, ASensorHearsEachCrossingOfItsBorder)
{
    Load({.map = {"x#####", "R....."},
          .legend = {{'x', Listener("", "relativePosition: [[1, -1], [2, -1], [4, -1], [5, -1]]")}}});
    // The sensor of x covers columns 1, 2, 4 and 5. Going from 1 to 2 stays inside and is not
    // reported, the gap at 3 is, and ending inside gives no closing far.
    MoveTo(5);
    EXPECT_THAT(heard, ElementsAre("near x at 1", "far x at 3", "near x at 4"));
}

TEST_F(Interactors, ASlantedMoveAlwaysReachesTheSensorAtItsEnd)
{
    // The diagonal is about 2.83 long. Samples one unit apart would stop at 2, still inside (1,
    // 1), so the end cell has to be counted besides them.
    Load({.map = {"x#.", "#.#", "B##"}, .legend = {{'x', Listener("", "relativePosition: [[2, 0]]")}}});
    MoveTo(2, 2);
    EXPECT_THAT(heard, ElementsAre("near x at 2"));
}

TEST_F(Interactors, CrossedCellsAreSampledEveryUnit)
{
    const BoardPieceInteractorManager manager(&LoadBoard({.map = {"."}}));
    // The way is about 2.24 long, so the samples fall at 0, 1 and 2 units, in (0, 0), (0, 1) and
    // (1, 2); (1, 1) is crossed between two samples and left out.
    EXPECT_THAT(manager.GetCrossedCells(CentreOf(0, 0), CentreOf(1, 2)),
                ElementsAre(CellAt(0, 0), CellAt(0, 1), CellAt(1, 2)));
    EXPECT_THAT(manager.GetCrossedCells(CentreOf(0, 0), CentreOf(1, 1)), ElementsAre(CellAt(0, 0), CellAt(1, 1)));
    EXPECT_THAT(manager.GetCrossedCells(CentreOf(0, 0), CentreOf(0, 0)), ElementsAre());
}

TEST_F(Interactors, OnlyTheHeroIsDeafToItsOwnMoves)
{
    Load({.map = {"h.."}, .legend = {{'h', "template: test/Rook, components: { BoardPieceInteractor: {} }"}}});
    MoveTo(1);
    // From here on the piece is the board's current one, and its own leaving and arriving go
    // unreported.
    board->Controller()->SetCurrentPiece(mover);
    MoveTo(2);
    EXPECT_THAT(heard, ElementsAre("exit h at 0", "enter h at 1"));
}

TEST_F(Interactors, ACaptureRunsOnlyTheLastHandlerAndHandsOutThePrey)
{
    Load({.map = {"R.x"}, .legend = {{'x', Listener("eatable: true")}}});
    const Handle prey = &PieceAt(2, 0);
    // Added after the fixture's handler for the same event, so this one is the last and the
    // earlier one stays silent.
    Listen(prey->Interactors()[0]->onEaten, "gone");

    const Routine move = ChessUtils::MovePieces(mover, board, CellAt(0, 0), CellAt(2, 0));
    Finish(move);
    EXPECT_THAT(heard, ElementsAre("gone x at 2"));
    EXPECT_FALSE(board->ContainsPiece(prey));
    EXPECT_THAT(move.Current().If<Handle<BoardPiece>>(), testing::Pointee(prey));
}

TEST_F(Interactors, AfterACaptureTheCellIsTheTargetWhereverTheFigureIs)
{
    Load({.map = {"x.n"}, .legend = {{'x', "components: { BoardPiece: {}, BoardPieceAnimator: {} }"}}});
    Finish(ChessUtils::MovePieces(mover, board, CellAt(0, 0), CellAt(2, 0)));
    EXPECT_EQ(mover->Cell(), CellAt(2, 0));
}

TEST_F(Interactors, ADestroyerTakesOthersAlongAndMayBeEatenTwice)
{
    Load({.map = {"Rxd"},
          .legend = {{'d', "name: Door, template: test/Thing"},
                     {'x',
                      "components: { BoardPiece: { eatable: true }, "
                      "BoardPieceInteractorDestroyer: { toDestroy: [../Door] } }"}}});
    BoardPiece& lever = PieceAt(1, 0);
    const Handle door = &PieceAt(2, 0);
    MoveTo(1);
    // The handle turns false once the door is destroyed. The lever is merely off the board, so it
    // can be added again and eaten with its target already gone.
    EXPECT_FALSE(door);

    MoveTo(0);
    board->AddPiece(&lever);
    MoveTo(1);
    EXPECT_THAT(board->Pieces(), ElementsAre(mover));
}

TEST_F(Interactors, EffectsAnswerAPieceThatEnters)
{
    WriteContent("test/Burst.yaml", "components: { ParticleSystem: {} }");
    const std::string base = "template: test/Thing, components: { BoardPieceInteractor: {}, ";
    board = &LoadBoard(
        {.map = {"Rxy"},
         .legend = {
             {'x',
              base +
                  R"(BoardPieceParticle: { interactor: ., onEatenParticleTemplate: "@test/Burst", offset: [0, 1] } })"},
             {'y', base + "AudioTrigger: {}, BoardPieceAudioTrigger: { onEnterAudio: sounds/ui/Tap } }"}}});
    mover = &PieceAt(0, 0);
    int sounds = 0;
    GetAudio().onPlayed.Add(nullptr, [&](auto&&...) { ++sounds; });
    MoveTo(1);
    EXPECT_EQ(ObjectAt("Burst").transform().Position(), CentreOf(1, 1));
    MoveTo(2);
    MoveTo(0);
    // Passing x and leaving y add nothing: the one sound came from entering y.
    EXPECT_EQ(sounds, 1);
}

TEST_F(Interactors, ASensorIsEditedByCellAndFollowsItsObject)
{
    Load({.map = {"x.."}, .legend = {{'x', Listener("")}}});
    BoardPieceSensor& sensor = *mover->Interactors()[0];
    sensor.AddSensors({1.2F, 0.1F, 0.0F}, *board);
    // Both points lie in cell (1, 0), so they make one sensor. It is kept as an offset of (1, 0)
    // from the object, which gives (6, 5) once the object stands at (5, 5).
    sensor.AddSensors({1.9F, 0.9F, 0.0F}, *board);
    sensor.AddSensors(CentreOf(2, 0), *board);
    sensor.RemoveSensor(CentreOf(2, 0), *board);
    mover->transform().SetPosition(CentreOf(5, 5));
    EXPECT_THAT(sensor.GetCells(*board), ElementsAre(CellAt(6, 5)));
}

}  // namespace
}  // namespace VEXO::Castellune
