/*
 * Plays whole battles on small sketched boards and checks the position, coins, crown, sound and
 * save that come of them. The last string of a sketch is row 0; lowercase letters are the child's
 * army, uppercase ones the computer's, and the child's show in the position only once the battle
 * is entered. Open lays out the board and Enter starts the battle, while Begin goes straight on to
 * the child's first turn. A test then moves and waits with AwaitTurn, or with AwaitEnd, which
 * gives true for a win. Crash or Restart, followed by Reopen, shows what the save has kept.
 */
#include <chrono>

#include "board/chess/ChessUtils.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"
#include "localization/locales/LocaleManager.h"
#include "presentation/cameras/VirtualCamera.h"
#include "presentation/highlights/BoardHighlight.h"
#include "rules/opponent/HuntSubRules.h"
#include "rules/views/BattleViews.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSystem.h"
#include "shell/saves/Saver.h"
#include "support/BattleTest.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {
namespace {

using Rows = std::vector<std::string>;

class BattleRuler : public BattleTest {
protected:
    // The path starts at the battle's board, whereas ObjectAt starts at the scene, so the Music
    // found by each is a different object.
    SceneObject& Part(std::string_view path) { return *Handle(board->object().Find(path)); }
    float Loudness(SceneObject& source) { return source.GetComponent<AudioSource>()->Volume(); }

    std::vector<Vec3i> Coins()
    {
        std::vector<Vec3i> cells;
        for (const BoardPiece* piece : island->GetPieces(false)) {
            if (piece->GetComponent<BoardPieceItem>() != nullptr) {
                cells.push_back(piece->Cell());
            }
        }
        return cells;
    }
};

TEST_F(BattleRuler, BeginsWithTheFlagTheArmysFlightAndTheComputersMove)
{
    // The computer has one legal move here: its pawn on (2, 3) is blocked by the child's on (2,
    // 2), and the one on (0, 3) can only step to (0, 2), as (0, 1) is closed.
    Open({.map = {"P#P", ".#p", "#r#", "..."}, .kind = "Match"});
    EXPECT_EQ(Position(), (Rows{"P#P", ".#.", "#.#", "..."}));
    EXPECT_FALSE(ruler->Camera()->IsActive());
    Enter();
    EXPECT_TRUE(ruler->Camera()->IsActive());

    const Handle flag = GetScenes().FindFirst<BattleFlagView>();
    Await([&] { return flag->Visible(); });
    EXPECT_EQ(flag->Title(), "Chess match!");

    const Handle rook = &PieceAt(1, 1);
    Await([&] { return rook->transform().LocalScale().x > 0.0F; });
    EXPECT_FALSE(flag->Visible());
    const Vec3 entry = GetScenes().FindFirst<ChessPieceMenuView>()->GetChessPieceView("r")->transform().Position();
    EXPECT_LT(glm::distance(Vec2(rook->WorldPosition()), Vec2(entry)),
              glm::distance(rook->WorldPosition(), board->CellToWorldCentered({1, 1, 0})));

    std::vector<float> hops;
    // The condition also records: while the wait lasts, it notes the marker's x whenever that
    // differs from the last one noted. The check for an empty vector has to come first, since
    // back() would be undefined on it.
    Await([&] {
        const SceneObject& marker = Part("Rulers/Marker");
        if (marker.IsActiveSelf() && (hops.empty() || hops.back() != marker.transform().Position().x)) {
            hops.push_back(marker.transform().Position().x);
        }
        return ruler->AwaitsMove();
    });
    EXPECT_GE(hops.size(), 2U);
    EXPECT_EQ(Position(), (Rows{".#P", "P#p", "#r#", "..."}));
    EXPECT_EQ(Loudness(ObjectAt("Music")), 0.0F);
    EXPECT_TRUE(Part("Music").GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(BattleRuler, ATapChoosesTheTouchedOrNearestPieceAndAPawnMayStartWithTwoSteps)
{
    Begin({.map = {"...N", "....", "....", "p..r"}, .computerPasses = true});
    const auto& hints = *board->GetComponent<BoardHighlight>();
    Tap(3, 0);
    EXPECT_TRUE(PieceAt(3, 0).Selected());
    // No move of the rook on (3, 0) ends here, and the pawn on (0, 0) is nearer to the touch,
    // about 1.4 cells against 2.2, so the selection and its hints pass to the pawn.
    Tap(1, 1);
    EXPECT_FALSE(PieceAt(3, 0).Selected());
    EXPECT_TRUE(hints.CellsOf(&PieceAt(3, 0)).empty());
    EXPECT_FALSE(hints.CellsOf(&PieceAt(0, 0)).empty());
    Tap(0, 2);
    AwaitTurn();
    EXPECT_EQ(Position(), (Rows{"...N", "p...", "....", "...r"}));
    EXPECT_EQ(hints.ShownCellCount(), 0);
}

TEST_F(BattleRuler, APinnedPawnWalksBackUnpromotedAndItsPreyReturns)
{
    const Rows start = {"..B.", "kp.R", "....", "...."};
    Begin({.map = start, .promotionRow = 3, .computerPasses = true});
    // Taking the bishop on (2, 3) opens row 2 between the king on (0, 2) and the rook on (3, 2).
    // The pawn is then on the promotion row, but it must still be a pawn while the check is shown,
    // because the move is about to be undone.
    Move(1, 2, 2, 3);
    Await([&] { return Bubble() == "Check!"; });
    EXPECT_EQ(Position(), (Rows{"..p.", "k..R", "....", "...."}));
    AwaitTurn();
    EXPECT_EQ(Position(), start);
    EXPECT_FALSE(PieceAt(1, 2).HasMove());
    EXPECT_EQ(PieceAt(2, 3).transform().LocalScale(), Vec3(1.0F));

    // With the king off row 2 the pawn is no longer pinned, so the same capture now stands and
    // promotes it.
    Move(0, 2, 0, 3);
    AwaitTurn();
    Move(1, 2, 2, 3);
    AwaitTurn();
    EXPECT_EQ(Position(), (Rows{"k.q.", "...R", "....", "...."}));
    Move(2, 3, 3, 2);
    AwaitTurn();
    EXPECT_EQ(Position(), (Rows{"k...", "...q", "....", "...."}));
}

TEST_F(BattleRuler, ACrownTakenByAPinnedPieceIsNeitherWonNorKept)
{
    Begin({.map = {".C..", "....", "kr.R"}, .computerPasses = true});
    // The rook leaves row 0 and opens the king on (0, 0) to the rook on (3, 0), so the move is
    // undone together with what it picked up.
    Move(1, 0, 1, 2);
    AwaitTurn();
    EXPECT_EQ(Held("Crown"), 0);
    EXPECT_NE(board->GetPiece(1, 2, false), nullptr);
}

TEST_F(BattleRuler, ACoinPickedOnTheBoardWinsNothingAlsoAfterAReload)
{
    Begin({.map = {"K..", "...", "rrp"}});
    BoardPieceItem& coin = GetScenes().FindFirst<BoardPieceItemSystem>()->Spawn(
        *GetResources().Load<Item>("inventory/items/Coin"), *board, Vec3i(2, 1, 0));
    board->AddPiece(coin.GetBoardPiece());
    Move(2, 0, 2, 1);
    Await([&] { return Held("Coin") == 1; });
    AwaitTurn();
    EXPECT_FALSE(ruler->IsWon());
    Crash();
    Reopen();
    EXPECT_FALSE(board->Composite()) << "after a reload";
    EXPECT_EQ(Held("Coin"), 1);
}

TEST_F(BattleRuler, TheComputerDoesNotPromote)
{
    // Begin returns after the computer's first move, so the pawn has already stepped from (0, 1)
    // down to the promotion row.
    Begin({.map = {"P#r", "..."}, .promotionRow = 0});
    EXPECT_EQ(Position(), (Rows{".#r", "P.."}));
}

TEST_F(BattleRuler, AMateOfTheChildPutsTheHeroBackAndResetsTheBoard)
{
    // The rook on (0, 0) holds column 0 and the king on (2, 6) covers (1, 7) and (1, 6), so the
    // child's king on (0, 7) is mated from the start.
    Open({.map = {"k......r", "..K.....", "........", "........", "........", "........", "........", "R......."},
          .computerPasses = true});
    const Rows waiting = Position();
    Enter();
    Await([&] { return !Bubble().empty(); });
    EXPECT_EQ(Bubble(), "Checkmate!");
    Await([&] { return Bubble().empty(); });
    // Waits for a second bubble or the end of the battle, whichever comes first. An empty bubble
    // then proves that the mate was announced only once.
    Await([&] { return !Bubble().empty() || !ruler->IsUnderWay(); });
    EXPECT_EQ(Bubble(), "");

    EXPECT_FALSE(AwaitEnd());
    EXPECT_EQ(Position(), waiting);
    EXPECT_FALSE(board->Composite());
    EXPECT_EQ(hero->Cell(), Vec3i(1, -1, 0));
    EXPECT_EQ(hero->GetCellFromPosition(*island), hero->Cell());
    EXPECT_TRUE(island->Controller()->PieceSwitcher()->PlayerMoves().empty());
    RunSeconds(1.0F);
    EXPECT_FLOAT_EQ(Loudness(ObjectAt("Music")), 0.7F);
    EXPECT_FALSE(ruler->Camera()->IsActive());
}

TEST_F(BattleRuler, AStalemateOfTheChildWaitsForGivingUpInAnyLanguage)
{
    // The queen on (5, 6) covers (6, 7), (6, 6) and (7, 6) but not (7, 7), so the child's king is
    // not in check and yet has nowhere to go.
    Open({.map = {".......k", ".....Q..", "......K.", "........", "........", "........", "........", "........"},
          .computerPasses = true});
    Enter();
    Await([&] { return !Bubble().empty(); });
    Move(7, 7, 7, 6);
    RunSeconds(10.0F);
    EXPECT_EQ(Bubble(), "Stalemate!");
    EXPECT_FALSE(ruler->AwaitsMove());

    Resolve<Dorivaridazur::LocaleManager>().SetLocaleUI(std::string("fr-FR"));
    EXPECT_THAT(Bubble(), testing::StartsWith("Pat"));
    ruler->Leave();
    EXPECT_FALSE(AwaitEnd());
    EXPECT_EQ(Bubble(), "");
}

TEST_F(BattleRuler, LosingTheLastPieceLosesTheBattle)
{
    Open({.map = {"R", ".", "p"}});
    Enter();
    EXPECT_FALSE(AwaitEnd());
    EXPECT_EQ(Position(), (Rows{"R", ".", "."}));
}

TEST_F(BattleRuler, AMatedComputerPassesUntilItsKingIsTakenAndItsArmyTurnsIntoCoins)
{
    // The rooks on columns 0 and 1 mate the king on (0, 2), and the pawn on (4, 2) has a closed
    // cell below it, so the computer has no move left.
    Open({.map = {"K..#P", "...##", "rr.#."}, .promotionRow = 2});
    Enter();
    Await([&] { return Bubble() == "Checkmate!"; });
    AwaitTurn();
    EXPECT_EQ(Position(), (Rows{"K..#P", "...##", "rr.#."}));

    Move(0, 0, 0, 2);
    EXPECT_TRUE(AwaitEnd());
    EXPECT_EQ(hero->Cell(), Vec3i(0, 2, 0));
    EXPECT_EQ(hero->transform().LocalScale(), Vec3(1.0F));
    // Each name tells what happened before the checks of its pass. The first pass ends in a crash,
    // the other two in a restart.
    for (const std::string after : {"the win", "a crash", "a restart"}) {
        EXPECT_THAT(Coins(), testing::ElementsAre(Vec3i(4, 2, 0))) << "a coin waits to be picked up after " << after;
        EXPECT_TRUE(board->Composite()) << after;
        EXPECT_EQ(Position(), (Rows{"...#.", "...##", "...#."})) << after;
        EXPECT_EQ(board->GetPieces(false).size(), 5U) << "the promotion squares stay";
        after == "the win" ? Crash() : Restart();
        Reopen();
    }

    Handle(Handle(island->GetPiece(4, 2, false))->GetComponent<BoardPieceItem>())->Pick(island);
    Crash();
    Reopen();
    EXPECT_THAT(Coins(), testing::IsEmpty());
    EXPECT_EQ(Held("Coin"), 1);
}

/// Seconds from the winning move: in the pause before the set-down, as the set-down begins, and as the army shrinks.
class AWinsEnd : public BattleRuler, public testing::WithParamInterface<float> {};

TEST_P(AWinsEnd, KeepsTheCoinsOfTheBeatenArmyThroughACrash)
{
    // No move of the pawns behind the closed column 3 can help the mated king, so both still stand
    // on (4, 2) and (4, 1) when it is taken, and the cells of the coins are known beforehand.
    Open({.map = {"K..#P", "...#P", "rr.#."}});
    Enter();
    AwaitTurn();
    Move(0, 0, 0, 2);
    Await([&] { return ruler->IsWon(); });
    RunSeconds(GetParam());
    Crash();
    Reopen();
    EXPECT_TRUE(board->Composite());
    EXPECT_THAT(Coins(), testing::UnorderedElementsAre(Vec3i(4, 2, 0), Vec3i(4, 1, 0)));
}

INSTANTIATE_TEST_SUITE_P(Moments, AWinsEnd, testing::Values(0.0F, 1.25F, 2.5F, 2.6F, 2.75F));

TEST_F(BattleRuler, ACrashAsTheCrownFliesKeepsTheCoinsOfTheWin)
{
    Begin({.map = {"C.P", "...", "r.."}});
    Move(0, 0, 0, 2);
    Await([&] { return Held("Crown") == 1; });
    ASSERT_FALSE(ruler->AwaitsMove());
    Crash();
    Reopen();
    EXPECT_TRUE(board->Composite());
    EXPECT_EQ(Held("Crown"), 1);
    // The computer has moved before the child's turn, so the pawn's cell is left open and the
    // coins are only counted.
    EXPECT_EQ(Coins().size(), 1U) << "the pawn's";
}

TEST_F(BattleRuler, ASaveLoadedAfterAWinThatWasNotSavedLetsItsCoinsBePicked)
{
    Open({.map = {"K..#P", "...#P", "rr.#."}});
    SaveSystem& saves = *GetScenes().FindFirst<SaveSystem>();
    // This save from before the battle is the one loaded later. Saving is then switched off so
    // that the win cannot replace it.
    saves.Save();
    Resolve<SaveSystem::Settings>().enabled = false;
    Enter();
    AwaitTurn();
    Move(0, 0, 0, 2);
    EXPECT_TRUE(AwaitEnd());
    Resolve<SaveSystem::Settings>().enabled = true;
    saves.Load();

    Handle(Handle(island->GetPiece(4, 2, false))->GetComponent<BoardPieceItem>())->Pick(island);
    Await([&] { return Held("Coin") == 1; });
    saves.Save();
    Restart();
    Reopen();
    EXPECT_FALSE(board->Composite()) << "as the loaded save has it";
    EXPECT_THAT(Coins(), testing::IsEmpty());
    EXPECT_EQ(Held("Coin"), 1);
}

TEST_F(BattleRuler, SavedCoinCellsAreBoundToOneForEachBeatenPieceOnTheBoards)
{
    const BattleSketch sketch = {.map = {"K..#P", "...#P", "rr.#."}};
    Open(sketch);
    Enter();
    AwaitTurn();
    Move(0, 0, 0, 2);
    EXPECT_TRUE(AwaitEnd());
    const std::string guid = ruler->GetComponent<Saver>()->SaveGuid();
    Crash();

    StartServices();
    Profile& profile = *Resolve<ProfileManager>().CurrentProfile();
    auto save = profile.Read<Save>("save");
    // One cell far off the boards, then 20,000 copies of a good one, about 400,000 characters in
    // all. Only three coins may come of them: one for the king and one for each of the two pawns.
    std::string cells = R"([{"x":40,"y":-40,"z":0})";
    for (int copy = 0; copy < 20000; ++copy) {
        cells += R"(,{"x":4,"y":2,"z":0})";
    }
    // The value of a field is JSON kept inside a string, so WriteJson quotes the array and escapes
    // its quotation marks. That is why the damaged copy is searched for backslashes below.
    save.SetSaveEntityData(guid, fmt::format(R"({{"fields":[{{"c":"BattleRulerBase","f":"isWon","d":"True"}},)"
                                             R"({{"c":"BattleRulerBase","f":"coinCells","d":{}}}]}})",
                                             WriteJson(cells + "]")));
    profile.Store("save", save);
    const auto start = std::chrono::steady_clock::now();
    Open(sketch);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_THAT(Coins(), testing::ElementsAre(Vec3i(4, 2, 0), Vec3i(4, 2, 0), Vec3i(4, 2, 0)))
        << "one for each piece of the army, and none off the boards";
    EXPECT_TRUE(TakeError("copied to " + guid + ".damaged"));
    // A save in the load's frame may have written the same cells before they were bounded.
    const std::string kept = GetScenes().FindFirst<SaveSystem>()->Record().GetSaveEntityData(guid + ".damaged");
    EXPECT_THAT(kept, testing::HasSubstr(R"({\"x\":40,\"y\":-40,\"z\":0})"));
    // Escaping makes the full record longer than the plain array, so a copy taken after the cells
    // were cut down to three would fail here.
    EXPECT_GT(kept.size(), cells.size());
}

TEST_F(BattleRuler, AWinThatIsLoadedLateHidesTheArmyToo)
{
    Open({.map = {"N.", ".r"}});
    // Sets the field by reflection and calls the load hook by hand on an open board, so the army
    // is already standing there when the win becomes known.
    TypeOf<BattleRulerBase>().FindMember("isWon")->Set({ruler.get(), &TypeOf<BattleRulerBase>()}, true);
    ruler->OnAfterLoad();
    EXPECT_TRUE(board->Composite());
    EXPECT_EQ(Position(), (Rows{"..", ".."}));
}

TEST_F(BattleRuler, CanBeGivenUpAtAnyMomentAndEnteredAgain)
{
    Open({.map = {"RNBK", "PPPP", "....", "....", "pppp", "rnbk"}});
    const Rows waiting = Position();
    // In steps that fall in the flag, the flight, both searches, the computer's move and the child's.
    for (const float seconds : {0.0F, 1.5F, 3.7F, 4.6F, 6.5F, 7.7F, 7.8F, 8.4F, 9.3F, 9.7F}) {
        Enter();
        RunSeconds(seconds);
        ruler->Leave();
        ruler->Leave();
        EXPECT_FALSE(AwaitEnd()) << seconds;
        RunSeconds(1.5F);
        EXPECT_EQ(Position(), waiting) << seconds;
        EXPECT_EQ(hero->Cell(), Vec3i(0, -1, 0)) << seconds;
        EXPECT_FLOAT_EQ(Loudness(ObjectAt("Music")), 0.7F) << seconds;
        EXPECT_FALSE(GetScenes().FindFirst<BattleFlagView>()->Visible()) << seconds;
    }
}

TEST_F(BattleRuler, CanBeGivenUpOrUnloadedWhileTheComputerThinks)
{
    Open({.map = {"RNBQKBNR", "PPPPPPPP", "........", "........", "pppppppp", "rnbqkbnr"}});
    for (const int searches : {1, 2}) {
        Enter();
        Await([&] { return CountLogged("IA Classic") == searches; });
        ruler->GetComponent<Battles::HuntSubRules>()->SetRandomMoveProportion(1, 1);
        // The first pass gives up during the search. The second leaves it running, so that Restart
        // takes the board away under it.
        if (searches == 1) {
            ruler->Leave();
            EXPECT_FALSE(AwaitEnd());
        }
    }
    Restart();
}

TEST_F(BattleRuler, MarkersOfSelectablePiecesAreReused)
{
    Begin({.map = {"..N", "...", "pr."}, .computerPasses = true});
    for (int round = 0; round < 2; ++round) {
        ruler->ShowSelectablePieces();
        RunSeconds(0.6F);
        // Inactive markers are asked for too, so a second set made beside a hidden first one would
        // be counted.
        const auto markers = ruler->GetComponentsInChildren<BattleSelectorView>(Search::IncludeInactive);
        ASSERT_EQ(markers.size(), 2U);
        EXPECT_TRUE(markers[0]->IsActiveAndEnabled());
        // The pieces on (0, 0) and (1, 0) have their centres at 0.5 and 1.5, so the sum is 2
        // whichever marker stands on which piece.
        EXPECT_EQ(markers[0]->transform().Position().x + markers[1]->transform().Position().x, 2.0F);
        EXPECT_NEAR(markers[0]->object().Find("Size/Body")->transform().LocalScale().x, 0.15F, 0.01F);
    }
}

class HuntEnding : public BattleRuler {
protected:
    /// Wherever the rabbit hops, it is in the rook's way.
    HuntEnding()
    {
        Begin({.map = {".@", ".#", "r#"}, .kind = "Hunt"});
        // With (1, 1) closed, the rabbit can leave (1, 2) only for column 0, where the rook
        // stands. Its row is read after Begin, when it has made that hop.
        Move(0, 0, 0, ChessUtils::GetKing("white", *board)->Cell().y);
        Await([&] { return !Part("Rulers/PlayerUI").IsActiveSelf(); });
    }
};

TEST_F(HuntEnding, UnwindsTheBandageInCloseUpAndGivesExactlyOneReward)
{
    const Handle bandage = &Part("Layers/Pieces/rabbit/Rabbit_Renderer/Body/Rig/Head/Bandage");
    Await([&] { return bandage->transform().LocalScale().x < 0.01F; });
    EXPECT_EQ(ruler->Camera()->OrthographicSize(), 3.0F);
    EXPECT_TRUE(AwaitEnd());
    // Runs on past the end so that a reward given late for a second time would be counted.
    RunSeconds(3.0F);
    EXPECT_EQ(Held("Crown"), 1);
    EXPECT_THAT(Coins(), testing::IsEmpty());
}

TEST_F(HuntEnding, QuittingAtItsStartKeepsTheWinAndTheReward)
{
    // The closing scene is still playing, so the win and the crown must already be there to be
    // saved.
    Restart();
    Reopen();
    EXPECT_TRUE(board->Composite());
    EXPECT_EQ(Held("Crown"), 1);
}

}  // namespace
}  // namespace VEXO::Castellune
