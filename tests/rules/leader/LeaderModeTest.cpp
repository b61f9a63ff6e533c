/*
 * Plays turns of the hero on an island built from YAML and checks its moves, captures that are
 * undone, enemies, passages to other boards and the hints. Play loads the island and takes the
 * handles; Touch raises a touch on whichever board lies under a cell, and Move also waits until
 * the island's rules give the turn back to the player. Cells are given in the island's grid, even
 * those of a sub-board. Tests in which play passes to another board use Touch and a wait of their
 * own, because Move watches the island's rules alone.
 */
#include <fmt/format.h>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Screen.h"
#include "engine/rig/CameraBrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/highlights/BoardHighlight.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "rules/leader/LeaderHints.h"
#include "rules/leader/LeaderModeRules.h"
#include "shell/profiles/ProfileManager.h"
#include "support/CellReach.h"
#include "support/ShellTest.h"
#include "ui/cards/CardView.h"
#include "world/inventory/InventorySystem.h"
#include "world/pickups/BoardPieceItemSpawner.h"
#include "world/transitions/BoardTransitionFadeSystem.h"

namespace VEXO::Castellune {
namespace {

/// The game's own world-system scene and templates, on an island of six (or `islandWidth`) by four cells whose hero
/// starts on (0, 0).
/// Objects are YAML maps in one line, each followed by a comma.
class LeaderMode : public ShellTest {
protected:
    LeaderMode()
    {
        Resolve<ProfileManager>().CreateProfile("Ada", 1);
        GetScenes().Load("WorldSystem");
        RunFrames();
    }

    // The piece is put at the centre of its cell, so (1, 0) becomes [1.5, 0.5]. The trailing comma
    // lets entries be joined with a plus sign, and YAML accepts one after the last entry of a
    // list.
    static std::string At(int x, int y, std::string_view name, std::string_view from, std::string_view components = {})
    {
        return fmt::format("{{ name: {}, template: {}, position: [{}, {}], components: {{ {} }} }}, ", name, from,
                           x + 0.5, y + 0.5, components);
    }

    static std::string BoardYaml(std::string_view name, int left, int width, std::string_view pieces,
                                 std::string_view subBoards = {}, std::string_view overrides = {})
    {
        std::string cells;
        // Goes up one column of four after another: with left at 30, cell 5 gives [31, 1]. The
        // same list fills the ground and the navigation layer, so every cell that is drawn can
        // also be walked on.
        for (int cell = 0; cell < width * 4; ++cell) {
            cells += fmt::format("[{}, {}], ", left + cell / 4, cell % 4);
        }
        return fmt::format(
            "{{ name: {0}, template: boards/Overworld, children: ["
            "{{ at: Layers/Ground, components: {{ Tilemap: {{ tiles: [{{ tile: tiles/beach/SandA, cells: [{1}] }}] }} "
            "}} }}, "
            "{{ at: Layers/Navigation, components: {{ Tilemap: {{ tiles: [{{ tile: tiles/common/Walkable, cells: [{1}] "
            "}}] }} }} }}, "
            "{{ at: Layers/Pieces, children: [{2}] }}, {{ at: SubBoards, children: [{3}] }}, {4}] }}",
            name, cells, pieces, subBoards, overrides);
    }

    void Play(const std::string& pieces = {}, const std::string& subBoards = {}, const std::string& overrides = {})
    {
        // The handles below are taken anew on each call, as a test may have unloaded the island
        // before. A test that needs another width must set islandWidth first.
        chunk = &LoadScene(
            "parent: WorldSystem\nobjects: [{ template: cameras/Follow }, " +
            BoardYaml("Island", 0, islandWidth, At(0, 0, "Hero", "hero/Hero") + pieces, subBoards, overrides) + "]");
        island = &Get<Board>("Island");
        rules = &Get<LeaderModeRules>("Island/Rulers");
        hero = rules->Selected();
        RunFrames(2);
    }

    void Touch(int x, int y)
    {
        // The cell becomes a point in the world and the board at that point gets the touch, so (6,
        // 0) can land on a sub-board beside the island. Some board has to lie there, because the
        // handle is dereferenced at once.
        const Vec3 point = island->CellToWorldCentered({x, y, 0});
        Board& touched = *Handle(island->GetContainer(point, true));
        touched.CellTouched.Raise(touched, point);
    }
    void Move(int x, int y)
    {
        Touch(x, y);
        // Gives the rules time to take up the touch and pass the turn on. A wait begun at once
        // could find the turn still with the player and end before the move.
        RunFrames(2);
        EXPECT_TRUE(RunUntil([this] { return rules->m_PlayerTurn && !Fade().IsInTransition(); }));
        RunFrames();
    }
    void Become(std::string_view kind) { island->Controller()->PieceSwitcher()->SwitchPiece(kind); }

    BoardPiece& Piece(const std::string& name) { return Get<BoardPiece>("Island/Layers/Pieces/" + name); }
    Vec2i HeroCell() const { return Vec2i(hero->Cell()); }
    Vec2i SavedCell() const { return Vec2i(hero->GetComponent<BoardPiecePlayer>()->ValidatedPosition()); }
    std::vector<Handle<BoardSpriteRenderer>> Hints() const { return rules->m_BdHighlight->CellsOf(hero); }
    static BoardTransitionFadeSystem& Fade() { return *GetScenes().FindFirst<BoardTransitionFadeSystem>(); }
    static int Held(const std::string& item)
    {
        return GetScenes().FindFirst<InventorySystem>()->GetInventory()->GetHeldAmount(
            GetResources().Load<Item>("inventory/items/" + item));
    }

    int islandWidth = 6;
    Handle<Scene> chunk;
    Handle<Board> island;
    Handle<LeaderModeRules> rules;
    Handle<BoardPiece> hero;
};

TEST_F(LeaderMode, MovesToTheLegalCellNearestTheTouch)
{
    Play();
    // Each step starts on the cell that the one before reached. For a touch on (5, 1) the pawn on
    // (0, 0) has (1, 0) nearer than (0, 1); for one on (4, 3) the knight on (5, 0) has (4, 2)
    // nearer than (3, 1).
    const struct {
        const char* why;
        const char* kind;
        Vec2i touch;
        Vec2i reached;
    } steps[] = {
        {"its own cell is no move", "p", {0, 0}, {0, 0}},
        {"a pawn takes one step towards a far cell", "p", {5, 1}, {1, 0}},
        {"a rook slides to the nearest cell of its lines", "r", {5, 1}, {5, 0}},
        {"a knight leaps", "n", {4, 3}, {4, 2}},
    };
    for (const auto& step : steps) {
        Become(step.kind);
        Move(step.touch.x, step.touch.y);
        EXPECT_EQ(HeroCell(), step.reached) << step.why;
        EXPECT_EQ(SavedCell(), step.reached) << step.why;
        EXPECT_FALSE(Hints().empty()) << step.why;
    }
    // Three of the four steps moved the hero. The rules' list is one longer than the switcher's,
    // since it keeps an entry even when no move has been made.
    EXPECT_EQ(rules->PlayerMoves().size(), 4U);
    EXPECT_EQ(island->Controller()->PieceSwitcher()->PlayerMoves().size(), 3U);
}

TEST_F(LeaderMode, ShowsNoFreeCellsInANoHintsArea)
{
    WriteContent("test/Quiet.yaml", "components: { BoxCollider2D: {} }");
    Play(At(1, 0, "Quiet", "test/Quiet"), {},
         "{ at: Rulers, components: { LeaderModeRules: { noHintsArea: [//Quiet] } } }");
    Become("r");
    // The hero lands on the quiet area and its hints vanish, yet the next move still goes through:
    // the area hides the hints and does not forbid the moves.
    Move(1, 0);
    EXPECT_TRUE(Hints().empty());
    Move(2, 0);
    EXPECT_FALSE(Hints().empty());
}

TEST_F(LeaderMode, UndoesACaptureThatCostTheHeroWithoutLosingItsSpoils)
{
    Play(At(1, 1, "Bait", "enemies/Knight", "BoardPieceItemSpawner: { item: inventory/items/Shell }") +
         At(1, 3, "Hunter", "enemies/Rook"));
    // Taking the bait brings the hero into the column of the rook on (1, 3). The waits follow the
    // order of events: the shell is won first, then the hunter comes down.
    Touch(1, 1);
    ASSERT_TRUE(RunUntil([] { return Held("Shell") == 1; }));
    ASSERT_TRUE(RunUntil([this] { return Piece("Hunter").Cell().y == 1; }));
    // This touch comes too early to count, so Move serves here as the wait until the capture is
    // undone and the player has the turn.
    Move(1, 0);

    EXPECT_EQ(HeroCell(), Vec2i(0, 0)) << "the touch made meanwhile is dropped";
    EXPECT_EQ(hero->transform().LocalScale(), Vec3(1.0F));
    EXPECT_EQ(Piece("Hunter").Cell().y, 3);
    EXPECT_EQ(island->GetPiece(1, 1, false), &Piece("Bait"));
    EXPECT_EQ(Held("Shell"), 0);
    EXPECT_EQ(rules->PlayerMoves().size(), 1U);

    // With the hunter gone the same capture stands. The shell is won a second time, so undoing the
    // first capture must have given it back to the bait.
    Piece("Hunter").object().SetActive(false);
    Move(1, 1);
    EXPECT_TRUE(RunUntil([] { return Held("Shell") == 1; }));
    EXPECT_FALSE(Piece("Bait").object().IsActiveSelf());
}

TEST_F(LeaderMode, LetsTheChildSeeAWonCardBeforeItIsTakenBackForGood)
{
    Play(At(1, 1, "Bait", "enemies/Knight", "BoardPieceItemSpawner: { item: inventory/items/Card_Rook }") +
         At(1, 3, "Hunter", "enemies/Rook"));
    const Vec3 lurking = Piece("Hunter").transform().Position();
    bool stayed = true;
    // The lambda watches as well as asks: each call also compares the hunter's position with its
    // first one, so waiting on it checks the hunter all through the wait.
    const auto shown = [&] {
        stayed = stayed && Piece("Hunter").transform().Position() == lurking;
        return Get<CardView>("PlayScreen/NewCard").object().IsActiveSelf();
    };
    Touch(1, 1);
    ASSERT_TRUE(RunUntil(shown));
    RunSeconds(3.0F);
    // RunSeconds does not call the lambda, so this extra call checks the hunter once more after
    // the three seconds.
    shown();
    EXPECT_TRUE(stayed) << "the hunter waits while the card grows and while it is shown";

    Get<Button>("PlayScreen/NewCard/AcknowledgeButton").onClick.Raise();
    ASSERT_TRUE(RunUntil([this] { return Piece("Hunter").Cell().y == 1; }));
    ASSERT_TRUE(RunUntil([this] { return rules->m_PlayerTurn && HeroCell() == Vec2i(0, 0); }));
    EXPECT_EQ(Held("Card_Rook"), 0);

    // Nothing may depend on an orderly end of the game: the save must already be free of the card
    // when the crash comes.
    Crash();
    StartServices();
    GetScenes().Load("WorldSystem");
    RunFrames();
    EXPECT_EQ(Held("Card_Rook"), 0) << "after a crash";
}

TEST_F(LeaderMode, TakesNothingBackForACaptureThatGaveNothing)
{
    Play(At(1, 0, "Coin", "items/Coin") + At(2, 3, "Hunter", "enemies/Rook") +
         At(2, 1, "Bait", "enemies/Knight", "BoardPieceItemSpawner: { itemSpawnCount: 1 }"));
    // The first move wins the coin, the second takes a bait that holds no item. Undoing the second
    // must not reach back to the coin, nor raise the bait's spawn count above the 1 it began with.
    Move(1, 0);
    Move(2, 1);
    EXPECT_EQ(HeroCell(), Vec2i(1, 0));
    EXPECT_EQ(Held("Coin"), 1);
    EXPECT_EQ(Piece("Bait").GetComponent<BoardPieceItemSpawner>()->ItemSpawnCount(), 1);
}

TEST_F(LeaderMode, PutsAwayAGuardThatTheHeroTakesOnItsWayBack)
{
    Play(At(0, 3, "Guard", "enemies/Rook", "BehaviorPath: { path: [[0, 0]] }") + At(1, 3, "Hunter", "enemies/Rook"));
    // One enemy turn brings both rooks down: the hunter takes the hero on (1, 0), while the guard
    // follows its path to (0, 0), the very cell the hero is sent back to.
    Move(1, 0);
    EXPECT_EQ(HeroCell(), Vec2i(0, 0));
    EXPECT_FALSE(Piece("Guard").object().IsActiveSelf()) << "or a restart would stand it on the hero's cell";
}

TEST_F(LeaderMode, LetsEnemiesActBySensorAndOrder)
{
    // Early comes after Late in the scene, so its getting the shared cell shows that the update
    // order decides.
    WriteContent("test/Early.yaml", "type: BoardPieceType\nupdateOrder: 5");
    // The first two want the same cell.
    Play(At(3, 3, "Late", "enemies/Pawn", "BehaviorPath: { path: [[4, 3]] }") +
         At(5, 3, "Early", "enemies/Pawn", "BehaviorPath: { path: [[4, 3]] }, BoardPiece: { type: test/Early }") +
         At(5, 0, "Watcher", "enemies/Pawn",
            "BehaviorPath: { path: [[5, 1]] }, BoardPieceSensor: { relativePosition: [[-3, 0]] }, "
            "BoardPiece: { sensor: '.:BoardPieceSensor' }"));
    // The watcher on (5, 0) senses the cell three to its left, which is (2, 0). The hero on (1, 0)
    // leaves it still, and on (2, 0) sets it off.
    Move(1, 0);
    EXPECT_EQ(Piece("Early").Cell().x, 4);
    EXPECT_EQ(Piece("Late").Cell().x, 3);
    EXPECT_EQ(Piece("Watcher").Cell().y, 0);
    Move(2, 0);
    EXPECT_EQ(Piece("Watcher").Cell().y, 1);
}

TEST_F(LeaderMode, WakesAnEnemyOutOfPlayOnlyThroughAFellow)
{
    // A sleeper is out of play but has a path of one step down, so reaching row 2 shows that it
    // was woken. Only Fellow shares the tag of Awake.
    const auto sleeper = [](int x, std::string_view name, std::string_view tag) {
        return At(
            x, 3, name, "enemies/Pawn",
            fmt::format("BehaviorPath: {{ path: [[{}, 2]] }}, BoardPiece: {{ interactable: false, fellows: [{}] }}", x,
                        tag));
    };
    Play(At(0, 3, "Awake", "enemies/Pawn", "BoardPiece: { fellows: [crew] }") + sleeper(4, "Fellow", "crew") +
         sleeper(5, "Stranger", "other"));
    Move(1, 0);
    EXPECT_EQ(Piece("Fellow").Cell().y, 2);
    EXPECT_EQ(Piece("Stranger").Cell().y, 3);
}

TEST_F(LeaderMode, SendsTheHeroBackFromSpikesWithoutAnEnemyTurn)
{
    Play(At(1, 0, "Spikes", "enemies/Spikes", "Spikes: { spikeIsOutOnStart: false }") +
         At(5, 3, "Guard", "enemies/Pawn", "BehaviorPath: { path: [[4, 3]] }"));
    // The spikes are in at the start and come out under the hero, which goes back to the centre of
    // (0, 0). The guard has a path to follow, so its staying on column 5 shows that the enemies
    // had no turn.
    Move(1, 0);
    EXPECT_EQ(hero->WorldPosition(), Vec3(0.5F, 0.5F, 0.0F));
    EXPECT_EQ(hero->transform().LocalScale(), Vec3(1.0F));
    EXPECT_EQ(Piece("Guard").Cell().x, 5);
    EXPECT_EQ(rules->PlayerMoves().size(), 1U);
    EXPECT_TRUE(island->Controller()->PieceSwitcher()->PlayerMoves().empty());
    EXPECT_FALSE(Hints().empty());
}

TEST_F(LeaderMode, HandsPlayToASubBoardThatAMoveEndsOn)
{
    Play({}, BoardYaml("Yard", 6, 2, {}));
    Become("r");
    Move(5, 0);
    // The turn now goes to the yard's rules, so the test waits until those have selected the hero.
    Touch(6, 0);
    auto& yard = Get<LeaderModeRules>("Island/SubBoards/Yard/Rulers");
    ASSERT_TRUE(RunUntil([&] { return yard.Selected() == hero; }));
    RunSeconds(0.5F);
    EXPECT_FALSE(island->Controller()->IsEnabled());
    EXPECT_EQ(HeroCell(), Vec2i(6, 0));
    // The validated cell does not follow the hero across: it remains the last one on the island.
    EXPECT_EQ(SavedCell(), Vec2i(5, 0));
}

TEST_F(LeaderMode, ShowsTheHintsAtTheFarEndOfAPassage)
{
    Play(At(1, 0, "Near", "passages/Whirlpool", "BoardTransitioner: { destination: ../Far }") +
         At(5, 3, "Far", "passages/Whirlpool", "BoardTransitioner: { destination: ../Near }"));
    Move(1, 0);
    EXPECT_EQ(HeroCell(), Vec2i(5, 3));
    EXPECT_EQ(SavedCell(), Vec2i(5, 3));
    ASSERT_FALSE(Hints().empty());
    // The two ends lie 5 cells apart, 4 across and 3 up, so hints left around the near end would
    // be far beyond this limit, while cells next to the hero are within it.
    for (const auto& hint : Hints()) {
        EXPECT_LT(glm::distance(Vec2(hint->transform().Position()), Vec2(hero->WorldPosition())), 1.5F);
    }
}

TEST_F(LeaderMode, KeepsTheHerosKindThroughADoorway)
{
    Play(At(1, 0, "Door", "passages/Doorway", "BoardTransitioner: { destination: //Mat }"),
         BoardYaml("Hut", 30, 3, At(31, 0, "Mat", "passages/Doormat", "BoardTransitioner: { destination: //Door }")));
    Become("k");
    Touch(1, 0);
    // The hero changes cell while the screen is fully black. The wait after that ends as soon as
    // anything can be seen, and by then the view must already be centred on the mat, at 31 + 0.5.
    ASSERT_TRUE(RunUntil([this] { return HeroCell() == Vec2i(31, 0); }));
    const auto isDark = [this] { return Get<UIImage>("Fade/Black").GetColor().a == 1.0F; };
    ASSERT_TRUE(isDark());
    ASSERT_TRUE(RunUntil([&] { return !isDark(); }));
    EXPECT_NEAR(Camera::MainView().Center().x, 31.5F, 0.01F) << "the camera has cut before anything shows";
    EXPECT_EQ(hero->PieceName(), "k");
    EXPECT_EQ(Get<Board>("Island/SubBoards/Hut").Controller()->CurrentPiece(), hero);
    EXPECT_EQ(island->Controller()->CurrentPiece(), nullptr);
}

TEST_F(LeaderMode, ShowsOnlyTheBoardThatASwappingDoorwayLeadsTo)
{
    WriteContent("test/Swap.yaml", "{ type: BoardTransition, keepCurrentPlayer: true, activeLayerTo: true }");
    Play(At(1, 0, "Door", "passages/Doorway", "BoardTransitioner: { destination: //Mat, transition: test/Swap }"),
         BoardYaml("Hut", 30, 3,
                   At(31, 0, "Mat", "passages/Doormat",
                      "BoardTransitioner: { destination: //Door, transition: test/Swap }")));
    // Waits for the cell and the fade, since the turn passes between the rules of two boards. The
    // hero has to stay active in the hierarchy even though the layers it came from are hidden.
    const auto walk = [this](int x, int y, Vec2i reached) {
        Touch(x, y);
        RunFrames(2);
        EXPECT_TRUE(RunUntil([&] { return HeroCell() == reached && !Fade().IsInTransition(); }));
        RunFrames(2);
        EXPECT_TRUE(hero->object().IsActiveInHierarchy());
    };
    walk(1, 0, {31, 0});
    EXPECT_FALSE(ObjectAt("Island/Layers").IsActiveSelf());
    // The hero arrives on the mat without being sent back. It has to step off and onto it again to
    // return through the doorway.
    walk(31, 1, {31, 1});
    walk(31, 0, {1, 0});
    EXPECT_TRUE(ObjectAt("Island/Layers").IsActiveSelf());
    EXPECT_FALSE(ObjectAt("Island/SubBoards/Hut/Layers").IsActiveSelf());
    walk(2, 0, {2, 0});
}

TEST_F(LeaderMode, PlaysOnWithTheOtherBoardsPieceWhenTheHeroStaysBehind)
{
    WriteContent("test/Stay.yaml", "{ type: BoardTransition, keepLayerFromActive: true }");
    Play(At(1, 0, "Door", "passages/Doorway", "BoardTransitioner: { destination: //Host, transition: test/Stay }"),
         BoardYaml("Hut", 30, 3, At(31, 0, "Host", "enemies/Rook")));
    const Handle host = &Get<BoardPiece>("Island/SubBoards/Hut/Layers/Pieces/Host");
    // The hut needs a current piece before the journey, because the hero stays behind and play
    // goes on with this one.
    Get<BoardController>("Island/SubBoards/Hut").SetCurrentPiece(host);
    Touch(1, 0);
    ASSERT_TRUE(RunUntil([&] { return host->Selected() && !Fade().IsInTransition(); }));
    EXPECT_EQ(hero->transform().LocalScale(), Vec3(0.0F));
    EXPECT_NEAR(Camera::MainView().Center().x, 31.5F, 0.5F);
    Touch(31, 3);
    EXPECT_TRUE(RunUntil([&] { return host->Cell().y == 3; }));
    EXPECT_EQ(HeroCell(), Vec2i(1, 0));
}

TEST_F(LeaderMode, SurvivesAnUnloadAtAnyMomentOfAJourney)
{
    // Thirteen journeys are broken off, after 1, 5, 9 and so on up to 49 frames, so the unload
    // falls in different stages of the fade and the crossing.
    for (int frames = 1; frames < 50; frames += 4) {
        Play(At(1, 0, "Door", "passages/Doorway", "BoardTransitioner: { destination: //Mat }"),
             BoardYaml("Hut", 30, 3, At(31, 0, "Mat", "passages/Doormat")));
        Touch(1, 0);
        // This routine works on the door's transform, so the unload also takes away the target of
        // a tween.
        StartRoutine(AnimationUtils::Shake(&Piece("Door").transform(), 2.0F, 0.1F));
        RunFrames(frames);
        GetScenes().Unload(*chunk);
        RunFrames(2);
        EXPECT_EQ(Get<UIImage>("Fade/Black").GetColor().a, 0.0F) << frames;
        EXPECT_FALSE(Fade().IsInTransition()) << frames;
        // A blend left at zero would turn later changes of camera into cuts.
        EXPECT_GT(GetScenes().FindFirst<CameraBrain>()->defaultBlend.duration, 0.0F) << frames;
    }
}

TEST_F(LeaderMode, FadesWithoutADurationEndClear)
{
    const UIImage& black = Get<UIImage>("Fade/Black");
    for (const Routine& fade : {Fade().HideScreen(Color::Black(), 0.0F), Fade().ShowScreen(Color::Black(), 0.0F)}) {
        // No frame runs between the start and the check, so a fade of no length has to finish as
        // it is started. Hiding the screen must end clear as well, not black.
        StartRoutine(fade);
        EXPECT_EQ(black.GetColor().a, 0.0F);
    }
}

// A rook's line runs under a button at the side of the screen, and on a narrow screen beyond the view at rest.
TEST_F(LeaderMode, KeepsEveryMoveOfTheHeroInReach)
{
    islandWidth = 7;
    Play({}, {},
         "{ name: Buttons, template: ui/kit/Screen, components: { CameraOverlay: {} }, children: [{ template: "
         "ui/kit/IconButton, components: { RectTransform: { anchor: Right, pivot: 0.5, position: [-80, 0], size: 120 "
         "} } }] }");
    Become("r");
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2340, 1080)}) {
        Screen::SetSize(size);
        // The rook goes to the far end of row 0 and back for each size, so the next size starts
        // from (0, 0) again and its first move is a real one.
        for (const int x : {6, 0}) {
            Move(x, 0);
            RunSeconds(3.0F);  // The view catches up with the hero.
            for (const Vec3i& cell : hero->ComputeMoves(*island)) {
                if (const auto cover = CoverOfCell(Vec2(cell))) {
                    // Records the failure and carries on, so that one run names every covered
                    // cell.
                    ADD_FAILURE() << fmt::format("at {}x{}, from {}, 0, {} covers the move to {}, {}", size.x, size.y,
                                                 x, *cover, cell.x, cell.y);
                }
            }
        }
    }
}

TEST_F(LeaderMode, HintButtonShowsAndTellsItsState)
{
    LoadScene(
        "objects: [{ name: Hints, components: { Image: {}, LeaderHints: { spriteRenderer: ., "
        "spriteActivated: art/hints/Spot, spriteUnActivated: art/hints/Link } } }]");
    auto& button = Get<LeaderHints>("Hints");
    std::vector<std::pair<bool, std::string>> seen;
    // The sprite is read at the moment the event arrives, so the button must change its picture
    // before it tells its new state. It starts switched off, hence true and Spot for the first
    // toggle.
    button.OnHintsToggled.Add(
        nullptr, [&](bool on) { seen.emplace_back(on, button.GetComponent<UIImage>()->GetSprite()->name); });
    button.Toggle();
    button.Toggle();
    EXPECT_THAT(seen, testing::ElementsAre(testing::Pair(true, "Spot"), testing::Pair(false, "Link")));
}

}  // namespace
}  // namespace VEXO::Castellune
