/*
 * Plays short battles at the fortress and checks what a win leaves behind: the look of the court,
 * the number of random moves of the computer, and a single diploma request. Battles are cut short
 * by leaving, restarting or crashing at chosen moments, and the game is then reopened to see what
 * was saved. A local test server answers the request, so the answer must be set before the account
 * manager is pointed at it and a win is made.
 */
#include "presentation/skins/CharacterSkinners.h"
#include "rules/opponent/HuntSubRules.h"
#include "services/account/AccountManager.h"
#include "shell/saves/SaveSystem.h"
#include "shell/saves/Saver.h"
#include "support/BattleTest.h"
#include "support/TestServer.h"
#include "world/fortress/Fortress.h"

namespace VEXO::Castellune {
namespace {

class FortressBattle : public BattleTest {
protected:
    /// The white king is mated from the start.
    FortressBattle() { Open({.map = {"K..", "...", "rrp"}, .kind = "Final"}); }

    void UseServer() { Resolve<IntroMenu::AccountManagement::AccountManager>().Initialize(server.Url()); }

    void Win()
    {
        // The rook goes from the lower left corner up to the king on the same file; the last line
        // of the map is row 0. Waiting for the web lets a diploma request finish before requests
        // are counted.
        Enter();
        AwaitTurn();
        EXPECT_EQ(PieceAt(2, 0).MoveProviders().size(), 2U) << "its own moves, and the double step once";
        Move(0, 0, 0, 2);
        EXPECT_TRUE(AwaitEnd());
        RunUntilWebIsIdle();
    }

    void GiveUp()
    {
        Enter();
        AwaitTurn();
        // Leaving ends the battle without a win, which is why the end is awaited as false.
        ruler->Leave();
        EXPECT_FALSE(AwaitEnd());
    }

    int RandomMoves() { return ruler->GetComponent<Battles::HuntSubRules>()->RandomMoves(); }

    // Only for use between battles, since it also expects the board to be empty again.
    void ExpectFestive(bool festive)
    {
        const SceneObject& court = GetScenes().FindFirst<Fortress>()->object();
        EXPECT_EQ(court.Find("Festive")->IsActiveSelf(), festive);
        EXPECT_EQ(court.Find("Queen")->IsActiveSelf(), festive);
        EXPECT_EQ(court.Find("Gloomy")->IsActiveSelf(), !festive);
        EXPECT_EQ(court.GetComponentInChildren<MorvashSkinner>()->GetCurrentSkin()->name,
                  festive ? "Morvash" : "Grezzik");
        EXPECT_TRUE(board->Composite());
        EXPECT_EQ(Position(), (std::vector<std::string>{"...", "...", "..."}));
    }

    TestServer server;
};

TEST_F(FortressBattle, TheFirstWinChangesTheCourtAndAsksForOneDiplomaAndEachMakesTheComputerStronger)
{
    server.AnswerWith({.body = R"({"data": {"request_uuid": "d1"}})"});
    UseServer();
    ExpectFestive(false);
    GiveUp();
    ExpectFestive(false);

    // The number is read before each win. It starts at 4, drops by one per win and stops at 0,
    // which the repeated last value proves.
    for (const int randomMoves : {4, 3, 2, 1, 0, 0}) {
        EXPECT_EQ(RandomMoves(), randomMoves);
        Win();
        ExpectFestive(true);
        // After the first win a lost battle and a restart are put in between; neither may turn the
        // court back.
        if (randomMoves == 3) {
            GiveUp();
            Restart();
            Reopen();
            UseServer();
            ExpectFestive(true);
        }
    }
    // Six wins were made, but only the first asks for a diploma.
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(server.Requests()[0].form["action"], "request_diploma");
    EXPECT_EQ(server.Requests()[0].form["name"], "Ada");
    EXPECT_EQ(CountLogged("Diploma request has id d1"), 1);
    EXPECT_EQ(island->GetPieces(false).size(), 9U) << "the hero, the launcher and the court, but no coins";
}

TEST_F(FortressBattle, AWinThatTheGameStopsUnderStillChangesTheCourt)
{
    Enter();
    AwaitTurn();
    Move(0, 0, 0, 2);
    // Stops as soon as the battle counts as won, without waiting for its end. No server has been
    // set up yet, so the request must come after the crash.
    Await([&] { return ruler->IsWon(); });
    Crash();
    server.AnswerWith({.body = R"({"data": {"request_uuid": "d1"}})"});
    StartServices();
    UseServer();
    Open({.map = {"K..", "...", "rrp"}, .kind = "Final"});
    RunUntilWebIsIdle();
    ExpectFestive(true);
    EXPECT_EQ(RandomMoves(), 3);
    EXPECT_EQ(server.Requests().size(), 1U);

    // Opening the saved game again must not add the same win a second time, so 4 - 1 = 3 stays.
    Restart();
    Reopen();
    ExpectFestive(true);
    EXPECT_EQ(RandomMoves(), 3) << "the win is counted once";
}

TEST_F(FortressBattle, EveryWinCountsFromItsMoveThroughACrashInThePauseAfterIt)
{
    for (const int wins : {1, 2, 3}) {
        Enter();
        AwaitTurn();
        Move(0, 0, 0, 2);
        // The count must already have changed in the pause after the move: during win 2 the number
        // is 2, and it is still 2 after the crash.
        Await([&] { return ruler->IsWinning(); });
        EXPECT_EQ(RandomMoves(), 4 - wins) << "as win " << wins << " is made";
        Crash();
        Reopen();
        RunUntilWebIsIdle();
        ExpectFestive(true);
        EXPECT_EQ(RandomMoves(), 4 - wins) << "after a crash in the pause of win " << wins;
    }
    Restart();
    Reopen();
    EXPECT_EQ(RandomMoves(), 1) << "each win is counted once";
}

TEST_F(FortressBattle, AWinSavedWithoutItsCountStillCountsOnce)
{
    ruler->onBattleWon.Clear();  // As a save from before wins were counted as they were made holds it.
    Enter();
    AwaitTurn();
    Move(0, 0, 0, 2);
    Await([&] { return ruler->IsWinning(); });
    Crash();
    // With no listener the win was saved but not counted, so reopening has to make up for it
    // exactly once.
    Reopen();
    EXPECT_EQ(RandomMoves(), 3);
}

TEST_F(FortressBattle, ASavedWinCountOutOfRangeCountsOnSoundly)
{
    // A negative count is taken as 0, so -3 and one win give 1. The largest int stays as it is,
    // since adding 1 would overflow.
    const struct {
        const char* saved;
        int wins;
        int randomMoves;
    } cases[] = {{"-3", 1, 3}, {"2147483647", 2147483647, 0}};
    Fortress& court = *GetScenes().FindFirst<Fortress>();
    SaveSystem& saves = *GetScenes().FindFirst<SaveSystem>();
    for (const auto& c : cases) {
        saves.Record().SetSaveEntityData(
            "court", fmt::format(R"({{"fields":[{{"c":"Fortress","f":"wonCount","d":"{}"}}]}})", c.saved));
        // Loads the altered record straight into the live court, so no restart is needed between
        // the cases.
        saves.LoadEntity(*court.GetComponent<Saver>());
        Win();
        EXPECT_EQ(court.WonCount(), c.wins) << c.saved;
        EXPECT_EQ(RandomMoves(), c.randomMoves) << c.saved;
    }
    EXPECT_TRUE(TakeError("copied to court.damaged"));
}

TEST_F(FortressBattle, ALaterWinByACrownCountsThroughACrashAsTheCrownFlies)
{
    Restart();
    StartServices();
    // Replaces the board from the constructor. Here the rook goes to C, not to the king.
    Open({.map = {"C.K", "...", "r.."}, .kind = "Final"});
    for (const int wins : {1, 2}) {
        Enter();
        AwaitTurn();
        Move(0, 0, 0, 2);
        // The crown is counted as held before its flight ends, so the crash falls between the two.
        Await([&] { return Held("Crown") == wins; });
        Crash();
        Reopen();
        EXPECT_EQ(RandomMoves(), 4 - wins) << "after a crash as the crown of win " << wins << " flies";
    }
}

TEST_F(FortressBattle, TheCourtChangesWhateverTheBackendAnswers)
{
    server.AnswerWith({.status = 400, .body = R"({"errors": {"name": [{"message": "too short", "code": "short"}]}})"});
    UseServer();
    Win();
    ExpectFestive(true);
    // The refusal is logged as an error, but the win and the new look of the court stand.
    EXPECT_TRUE(TakeError("too short"));
}

}  // namespace
}  // namespace VEXO::Castellune
