/*
 * Play sessions are checked through rulers that write each phase they go through into a shared
 * Journal. Begin loads a board with an arena beside it and collects the set-up lines; a test then
 * touches cells and compares what RunAndRead returns. The order of the lines shows when passes
 * start, finish, or are cut short. A hook in the journal lets a test call the session from the
 * middle of a pass.
 */
#include "board/session/BoardManager.h"
#include "board/session/BoardRuler.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Time.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = BoardController::State;

// The rulers are created from board text and cannot be given a reference, so they and the tests
// meet here through GetService.
struct Journal {
    std::vector<std::string> lines;
    /// What the first ruler does in the middle of a pass.
    std::function<void()> duringPlay = [] {};
};

/// Writes down its phases. The one tagged "a" also takes the touch.
class NotingRuler final : public BoardRuler {
public:
    // Registering the field lets the board text set the tag, which tells the rulers apart in the
    // journal.
    static void Describe(TypeBuilder<NotingRuler>& type) { type.Base<BoardRuler>().Field("tag", &NotingRuler::tag); }

    Routine SetUp(Handle<Board> board, Handle<BoardRenderer> renderer) override
    {
        // SetUp is no coroutine, so the line is written at the call, before the base routine runs.
        // SetDown works the same way.
        Note("up");
        return BoardRuler::SetUp(board, renderer);
    }
    Routine Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer>) override
    {
        if (tag != "a") {
            Note("play");
            co_return;
        }
        Note(fmt::format("takes {}", board->WorldToCell(session->Moves().at(0)).x));
        // The touch is taken off the queue before the hook runs. The frame awaited afterwards
        // splits the pass, so a forced set-down can strike before "done".
        session->Moves().pop_front();
        GetService<Journal>().duringPlay();
        co_await NextFrame{};
        Note("done");
    }
    Routine SetDown(Handle<Board> board, Handle<BoardRenderer> renderer) override
    {
        Note("down");
        return BoardRuler::SetDown(board, renderer);
    }

private:
    void Note(const std::string& line) const { GetService<Journal>().lines.push_back(tag + " " + line); }

    std::string tag;
};

class PlaySession : public BoardTest {
protected:
    PlaySession() { Register<NotingRuler>("NotingRuler"); }

    // Extra fields are appended to the controller's text and must begin with a comma. The "#2"
    // keeps the keys of the mapping distinct when two rulers share a type.
    BoardController& Begin(const std::string& fields = "",
                           const std::string& rulers = R"(NotingRuler: { tag: a }, "NotingRuler#2": { tag: b })")
    {
        const Board& board = LoadBoard(
            {.map = {"..."},
             .controller = "setUpAtStart: true" + fields,
             .rulers = rulers,
             .subBoards = {{.name = "Arena", .map = {"."}, .origin = {3, 0}, .rulers = "NotingRuler: { tag: z }"}}});
        setUpLines = RunAndRead();
        return *board.Controller();
    }
    std::vector<std::string> RunAndRead()
    {
        RunFrames(15);
        // Emptying the journal on each read means a test sees just the lines written since the
        // last one.
        return std::exchange(journal.lines, {});
    }

    Journal& journal = GetService<Journal>();
    std::vector<std::string> setUpLines;
};

TEST_F(PlaySession, PlaysOnlyTheLatestTouchOfItsBoardsWithASoundForEach)
{
    const BoardController& session = Begin();
    EXPECT_THAT(setUpLines, ElementsAre("a up", "b up"));
    EXPECT_EQ(session.CurrentState(), State::Playing);
    int sounds = 0;
    GetAudio().onPlayed.Add(nullptr, [&](auto&&...) { ++sounds; });
    // Both touches sound, but the later one replaces the earlier. Cell 3 belongs to the arena, yet
    // the world's rulers play it and "z" stays silent.
    TouchCell(0, 0);
    TouchCell(3, 0);
    EXPECT_THAT(RunAndRead(), ElementsAre("a takes 3", "a done", "b play"));
    EXPECT_EQ(sounds, 2);
}

TEST_F(PlaySession, CombosPlayEveryTouchInOrder)
{
    Begin(", allowComboMoves: true", "NotingRuler: { tag: a }");
    TouchCell(2, 0);
    TouchCell(1, 0);
    EXPECT_THAT(RunAndRead(), ElementsAre("a takes 2", "a done", "a takes 1", "a done"));
}

TEST_F(PlaySession, ATouchThatNobodyTakesCostsOnePassAFrame)
{
    // Ruler "b" never removes the touch, so the passes repeat, one in each of the 4 frames.
    Begin("", "NotingRuler: { tag: b }");
    TouchCell(0, 0);
    RunFrames(4);
    EXPECT_EQ(journal.lines.size(), 4U);
}

TEST_F(PlaySession, SettingDownFromInsideAPassLetsThePassFinish)
{
    BoardController& session = Begin();
    // The request waits for the running pass: "b play" still comes before the set-down. Later
    // touches are no longer queued.
    journal.duringPlay = [&] { session.SetDownPlaySession(); };
    TouchCell(1, 0);
    EXPECT_THAT(RunAndRead(), ElementsAre("a takes 1", "a done", "b play", "a down", "b down"));
    TouchCell(1, 0);
    EXPECT_THAT(session.Moves(), IsEmpty());
}

TEST_F(PlaySession, ForcingDownFromInsideAPassCutsItShortAndAllowsANewSession)
{
    BoardController& session = Begin();
    // Here neither "a done" nor "b play" appears; the set-down follows at once.
    journal.duringPlay = [&] { session.ForceDownPlaySession(); };
    TouchCell(1, 0);
    EXPECT_THAT(RunAndRead(), ElementsAre("a takes 1", "a down", "b down"));
    EXPECT_FALSE(session.IsEnabled());

    // Without this reset the next touch would force the new session down as well.
    journal.duringPlay = [] {};
    session.LaunchSession(true, true, true);
    EXPECT_THAT(RunAndRead(), ElementsAre("a up", "b up"));
    TouchCell(2, 0);
    EXPECT_THAT(RunAndRead(), ElementsAre("a takes 2", "a done", "b play"));
}

TEST_F(PlaySession, ASessionLaunchedDuringAPassIsNotSetDownByTheOldOne)
{
    BoardController& session = Begin();
    // The set-down requested for the old session must not reach the new one, so "a down" must
    // never appear.
    journal.duringPlay = [&] {
        session.SetDownPlaySession();
        session.LaunchSession(true, true, true);
    };
    TouchCell(1, 0);
    EXPECT_THAT(RunAndRead(), testing::Not(testing::Contains("a down")));
    journal.duringPlay = [] {};
    TouchCell(2, 0);
    EXPECT_THAT(RunAndRead(), ElementsAre("a takes 2", "a done", "b play"));
}

TEST_F(PlaySession, PausingStopsTheClockButNotThePasses)
{
    BoardController& session = Begin();
    session.PausePlaySession();
    TouchCell(0, 0);
    // The three lines are those of one whole pass, so awaiting a frame still works while the game
    // clock stands still.
    EXPECT_EQ(RunAndRead().size(), 3U);
    EXPECT_EQ(Time::Delta(), 0.0F);
    session.ResumePlaySession();
    RunFrames();
    EXPECT_GT(Time::Delta(), 0.0F);
}

TEST_F(PlaySession, TheManagerHandsPlayFromBoardToBoard)
{
    Begin();
    auto& manager = SceneObject::Create("Manager").AddComponent<BoardManager>();
    auto& world = Get<Board>("Board");
    auto& arena = Get<Board>("Board/SubBoards/Arena");
    manager.Add(&world);
    manager.Add(&arena);
    EXPECT_THROW(manager.Add(&arena), ArgumentError);

    manager.StartFlowRoutine(&arena, &world);
    // The arena reaches Playing without a "z up" line, so its ruler is not set up here.
    EXPECT_THAT(RunAndRead(), ElementsAre("a down", "b down"));
    EXPECT_EQ(arena.Controller()->CurrentState(), State::Playing);
    arena.Controller()->SetDownPlaySession();
    // A move queued after the request is not played: "z down" follows with no "z play".
    arena.Controller()->Moves().emplace_back();
    EXPECT_THAT(RunAndRead(), ElementsAre("z down"));

    manager.PushBoard(&world);
    // SetBoard replaces the top of the stack. Popping it leaves nothing, so peeking throws.
    manager.SetBoard(&arena);
    EXPECT_EQ(manager.PopBoard(), &arena);
    EXPECT_THROW(manager.PeekBoard(), InvalidOperationError);
}

}  // namespace
}  // namespace VEXO::Castellune
