/*
 * Pieces are exercised on small boards drawn as text maps: switching kinds, culling by camera
 * distance, and restoring saved positions. The early tests load their own boards, while
 * SavedPieces gives the later ones a shared layout of a world and a house. A position is stored
 * with SetValidatedPosition, and OnAfterLoad then puts the piece on the board covering it, or back
 * home if none does. Which board holds the hero also decides which session plays. Tests that
 * provoke an error claim its message with TakeError.
 */
#include "board/chess/BoardPieceMoveProvider.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/pieces/BoardPieceEnnemis.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "engine/content/Resources.h"
#include "engine/content/Yaml.h"
#include "shell/saves/SaveSystem.h"
#include "shell/saves/Saver.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;
using BoardPieces = BoardTest;

TEST_F(BoardPieces, SwitchingTurnsThePieceIntoAnotherKind)
{
    // The figure's own position and scale differ from the defaults on purpose, so that the checks
    // further down can tell which of the two survives being attached to a piece.
    WriteContent("test/Figure.yaml", "position: [0, 0.25]\nscale: 3\ncomponents: { GlideAnimator: {} }");
    WriteContent("test/kinds.yaml", R"(
assets:
  Rook: { type: BoardPieceConfig, pieceName: r, team: player, moveProviders: [pieces/moves/Rook], dependencies: ["@test/Figure"] }
  King: { type: BoardPieceConfig, pieceName: k, team: player, moveProviders: [pieces/moves/King], dependencies: ["@test/Figure"] }
  Offer: { type: PieceSwitcherConfig, defaultPieceConf: ./Rook, piecesConfig: [./Rook, ./King] })");
    Board& board = LoadBoard({.map = {"x.."},
                              .legend = {{'x', "template: test/Thing"}},
                              .components = "BoardPieceSwitcher: { config: test/kinds/Offer }"});
    BoardPiece& hero = PieceAt(0, 0);
    BoardPieceSwitcher& switcher = *board.Controller()->PieceSwitcher();
    int switches = 0;
    switcher.OnPieceSwitch.Add(nullptr, [&](BoardPiece&) { ++switches; });

    // The piece has to be handed to the switcher before SwitchPiece has something to act on. Rook
    // is the default on offer, so "r" changes nothing, and "q" matches neither offered config.
    // Neither raises OnPieceSwitch. From the end of a row of three cells a rook has 2 moves.
    switcher.SetCurrentPiece(&hero, true);
    switcher.SwitchPiece("r");
    switcher.SwitchPiece("q");
    EXPECT_EQ(switches, 0);
    EXPECT_EQ(hero.ComputeMoves(board).size(), 2U);

    switcher.SwitchPiece("k");
    EXPECT_EQ(switches, 1);
    // A king in the corner of the single row can step to cell 1 and nowhere else, hence 1 move
    // instead of the rook's 2.
    EXPECT_EQ(hero.ComputeMoves(board).size(), 1U);
    EXPECT_EQ(hero.object().name, "k_player");
    // Exactly one child means figures do not pile up across switches, and the piece's animator
    // must be the one on that figure. The figure keeps its authored height of 0.25, but its scale
    // of 3 is replaced by 1.
    ASSERT_EQ(hero.object().ChildCount(), 1);
    EXPECT_EQ(&hero.Animator()->object(), &hero.object().Child(0));
    EXPECT_EQ(hero.Animator()->transform().LocalPosition().y, 0.25F);
    EXPECT_EQ(hero.Animator()->transform().LocalScale(), Vec3(1.0F));

    // The knight joins the king's provider, which makes 2, and the null is ignored. The piece must
    // work on its own list, because the config is shared by whatever else uses it.
    hero.AddMoveProvider(GetResources().Load<BoardPieceMoveProviderBase>("pieces/moves/Knight"));
    hero.AddMoveProvider(nullptr);
    EXPECT_EQ(hero.MoveProviders().size(), 2U);
    EXPECT_EQ(switcher.CurrentConfig()->moveProviders.size(), 1U) << "the shared asset stays as it was";
}

TEST_F(BoardPieces, APieceOutOfViewTakesPartInNothing)
{
    LoadBoard({.map = {"xR"}, .legend = {{'x', "components: { BoardPiece: { cullingRadius: 1 } }"}}},
              "{ name: Camera, components: { Camera: {} } }");
    Transform& camera = ObjectAt("Camera").transform();
    // The cell centre lies at y 0.5, so the camera stands 5.9 and then 6.1 above it. With a
    // culling radius of 1 the piece drops out between the two, while its neighbour, which sets no
    // radius here, stays interactable.
    camera.SetPosition({0.0F, 6.4F, 0.0F});
    EXPECT_TRUE(PieceAt(0, 0).Interactable());
    camera.SetPosition({0.0F, 6.6F, 0.0F});
    EXPECT_FALSE(PieceAt(0, 0).Interactable());
    EXPECT_TRUE(PieceAt(1, 0).Interactable());
}

TEST_F(BoardPieces, AfterARestartPlayResumesOnTheBoardWhereTheHeroWasSaved)
{
    // The component type doubles as object name and save guid, so PieceNamed can find the piece
    // again and the second load meets the record of the first. Doubled braces come out of fmt as
    // single ones.
    const auto saved = [](const char* type) {
        return fmt::format(
            "name: {0}, template: test/Rook, components: {{ {0}: {{}}, Saver: {{ saveGuid: {0}, savedFields: "
            "[{0}.validatedPosition, {0}.originalPosition, {0}.originalPositionInitialized] }} }}",
            type);
    };
    // Used before and after the restart so that both runs see the same scene. The services are
    // started before the board is loaded.
    const auto load = [&]() -> Board& {
        StartServices();
        return LoadBoard({.map = {"he."},
                          .legend = {{'h', saved("BoardPiecePlayer")}, {'e', saved("BoardPieceEnnemis")}},
                          .subBoards = {{.name = "House", .map = {".."}, .origin = {5, 0}}}},
                         "{ template: saves/SaveSystem }");
    };
    load();
    // The house has two cells from x 5, so cell 6 is its second one. The map draws the hero on
    // cell 0, so finding him on 6 after the restart can only come from the save.
    PieceAt(0, 0).GetComponent<BoardPiecePlayer>()->SetValidatedPosition(CentreOf(6, 0));
    PieceAt(1, 0).GetComponent<BoardPieceEnnemis>()->SetValidatedPosition(CentreOf(2, 0));
    Restart();

    const Board& world = load();
    const Board& house = *world.SubBoards()[0];
    // The placement is checked after a few frames, not straight after loading.
    RunFrames(3);
    EXPECT_EQ(house.GetPiece(6, 0, false), &PieceNamed("BoardPiecePlayer"));
    EXPECT_EQ(world.GetPiece(2, 0, false), &PieceNamed("BoardPieceEnnemis"));
    EXPECT_EQ(house.Controller()->CurrentState(), BoardController::State::Playing);
    // The enemy standing on the world does not start it. The session follows the hero.
    EXPECT_EQ(world.Controller()->CurrentState(), BoardController::State::StandingBy);
}

TEST_F(BoardPieces, APositionSavedAsAMereNumberIsRefusedAndKept)
{
    StartServices();
    LoadBoard({.map = {"h.."},
               .legend = {{'h',
                           "name: Hero, template: test/Rook, components: { BoardPiecePlayer: {}, Saver: { saveGuid: "
                           "hero, savedFields: [BoardPiecePlayer.validatedPosition, "
                           "BoardPiecePlayer.originalPosition, BoardPiecePlayer.originalPositionInitialized] } }"}}},
              "{ name: Saves, template: saves/SaveSystem }");
    RunFrames();
    auto& saves = Get<SaveSystem>("Saves");
    const auto& hero = *PieceNamed("Hero").GetComponent<BoardPiecePlayer>();
    // Each position field is damaged in turn. Clearing the record first keeps the previous round's
    // data out of the next.
    for (const char* field : {"validatedPosition", "originalPosition"}) {
        saves.Record().Clear();
        saves.Record().SetSaveEntityData(
            "hero", fmt::format(R"({{"fields":[{{"c":"BoardPiecePlayer","f":"{}","d":"-4"}},)"
                                R"({{"c":"BoardPiecePlayer","f":"originalPositionInitialized","d":"True"}}]}})",
                                field));
        // A bare number cannot be decoded as a position. The load reports that, sets the refused
        // data aside under the guid plus ".damaged", and leaves the hero on his map cell.
        saves.LoadEntity(*PieceNamed("Hero").GetComponent<Saver>());
        EXPECT_TRUE(TakeError("does not fit")) << field;
        EXPECT_TRUE(TakeError("copied to hero.damaged")) << field;
        EXPECT_EQ(hero.GetBoardPiece()->Cell(), CellAt(0, 0)) << field;
        // Saving again must write a real position, so the bad value does not live on in the hero's
        // own record.
        saves.SaveEntity(*PieceNamed("Hero").GetComponent<Saver>());
        EXPECT_THAT(saves.Record().GetSaveEntityData("hero"), testing::Not(testing::HasSubstr("-4"))) << field;
    }
}

/// The hero on cell 0 and an enemy on cell 1, beside a house on cells 5 and 6.
class SavedPieces : public BoardTest {
protected:
    // Members are initialised in the order they are declared, so this load must stay first: the
    // ones below look up objects it creates.
    Board& world = LoadBoard(
        {.map = {"he."},
         .legend = {{'h', "template: test/Rook, components: { BoardPiecePlayer: {} }"},
                    {'e', "template: test/Rook, components: { BoardPieceEnnemis: {} }"}},
         .subBoards = {{.name = "House", .map = {".."}, .origin = {5, 0}, .controller = "setUpAtStart: true"}}});
    Board& house = Get<Board>("Board/SubBoards/House");
    BoardPiecePlayer& hero = *PieceAt(0, 0).GetComponent<BoardPiecePlayer>();
    BoardPieceEnnemis& enemy = *PieceAt(1, 0).GetComponent<BoardPieceEnnemis>();
};

TEST_F(SavedPieces, OnlyTheBoardUnderTheHeroStartsAlsoAfterALateLoad)
{
    // The house asks to be set up at start as well, yet it stands by because the hero is not on
    // it.
    EXPECT_NE(world.Controller()->CurrentState(), BoardController::State::StandingBy);
    EXPECT_EQ(house.Controller()->CurrentState(), BoardController::State::StandingBy);

    hero.SetValidatedPosition(CentreOf(6, 0));
    // The late load swaps the start flags of the two boards and moves the piece from one to the
    // other.
    hero.OnAfterLoad();
    EXPECT_FALSE(world.Controller()->SetUpAtStart());
    EXPECT_TRUE(house.Controller()->SetUpAtStart());
    EXPECT_FALSE(world.ContainsPiece(hero.GetBoardPiece()));
    EXPECT_EQ(house.GetPiece(6, 0, false), hero.GetBoardPiece());
}

TEST_F(SavedPieces, AHeroOnABoardWithoutASessionIsPlayedByTheBoardAbove)
{
    // Without a controller the house cannot play, so the world takes the piece although cell 6
    // lies beyond its own three-cell map.
    DestroyNow(house.Controller());
    hero.SetValidatedPosition(CentreOf(6, 0));
    hero.OnAfterLoad();
    EXPECT_TRUE(world.Controller()->SetUpAtStart());
    EXPECT_TRUE(world.ContainsPiece(hero.GetBoardPiece()));
    EXPECT_EQ(hero.GetBoardPiece()->Cell(), CellAt(6, 0));
}

TEST_F(SavedPieces, APositionOffEveryBoardSendsThePieceHome)
{
    // Cell (9, 9) has its centre at (9.5, 9.5), which neither board covers. The piece falls back
    // to its original position and the error names it.
    hero.SetValidatedPosition(CentreOf(9, 9));
    hero.OnAfterLoad();
    EXPECT_TRUE(
        TakeError("Saved validated position was incorrect: Player h0,0, current world: Test "
                  "validatedPosition: (9.5, 9.5, 0.0)"));
    EXPECT_EQ(hero.transform().Position(), CentreOf(0, 0));

    // Now the original position is off the boards too, which leaves the cell from the map as the
    // last resort.
    DecodeMembers(ParseYaml("originalPosition: { x: 9, y: 9, z: 0 }", "damaged"), InstanceOf(hero));
    hero.OnAfterLoad();
    EXPECT_TRUE(TakeError("Saved validated position was incorrect: Player"));
    EXPECT_EQ(hero.transform().Position(), CentreOf(0, 0)) << "where the map placed it, when the save has no better";
    EXPECT_EQ(world.GetPiece(0, 0, false), hero.GetBoardPiece());

    enemy.SetValidatedPosition(CentreOf(9, 9));
    enemy.OnAfterLoad();
    EXPECT_TRUE(TakeError("Saved validated position was incorrect: Enemy"));
    EXPECT_EQ(world.GetPiece(1, 0, false), enemy.GetBoardPiece());
}

TEST_F(SavedPieces, EnemiesComeBackWhereTheyWereConfirmed)
{
    enemy.transform().SetPosition(CentreOf(2, 0));
    // The refresh confirms cell 2. The move back to cell 1 is never confirmed, so loading returns
    // the enemy to 2.
    Get<BoardPieceEnnemisSystem>("BoardServices").RefreshEnnemisPositions();
    enemy.transform().SetPosition(CentreOf(1, 0));
    enemy.OnAfterLoad();
    EXPECT_EQ(world.GetPiece(2, 0, false), enemy.GetBoardPiece());
}

TEST_F(SavedPieces, EachNewPositionOfTheHeroIsRelayedOnce)
{
    auto& system = Get<PlayerPieceSystem>("BoardServices");
    int relayed = 0;
    system.onPlayerValidatedPositionChanged.Add(nullptr, [&](BoardPiecePlayer&) { ++relayed; });
    hero.SetValidatedPosition(CentreOf(2, 0));
    // Setting the same position again must not notify, so the count stays at 1.
    hero.SetValidatedPosition(CentreOf(2, 0));
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(system.Player(), &hero);
}

}  // namespace
}  // namespace VEXO::Castellune
