/*
 * The free movement controller and its sibling controllers are run directly on a drawn board. The
 * fixture writes the layers and board template, loads the board and keeps its session; Tap then
 * queues a touch and runs one Play to its end. Since the tests call the phases themselves, each
 * can check exactly what a phase takes from the queue and how much time it uses.
 */
#include "board/session/FreeMovementController.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/renderers/BoardObjectRenderer.h"
#include "presentation/renderers/BoardRenderer.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

/// A drawn board with objects on cells 0 and 1.
class FreeMovement : public BoardTest {
protected:
    // The content files have to be written before LoadBoard, because the board's template and
    // legend refer to them by path.
    FreeMovement()
    {
        WriteContent("test/layers.yaml", R"(
assets:
  Navigation: { type: BoardLayer, collisionLayer: Navigation }
  Pieces: { type: BoardLayer })");
        WriteContent("test/DrawnBoard.yaml", R"(
components: { Board: {}, BoardRenderer: {}, FreeMovementController: { maxTurns: 3 }, ItemCapture: {}, AgentController: {} }
children:
  - name: Layers
    children:
      - name: Navigation
        components: { Tilemap: {}, TilemapRenderer: {}, BoardLayerRenderer: { layer: test/layers/Navigation } }
      - name: Pieces
        components: { Tilemap: {}, TilemapRenderer: {}, BoardLayerRenderer: { layer: test/layers/Pieces } })");
        const std::string drawn =
            "template: test/Thing, components: { SortingGroup: {}, BoardObjectRenderer: { layer: test/layers/Pieces } "
            "}";
        board = &LoadBoard({.map = {"xx.."}, .legend = {{'x', drawn}}, .object = "template: test/DrawnBoard"},
                           "{ name: Cameras, components: { Camera: {}, CameraBrain: {}, CameraSystem: {}, "
                           "CameraSystemInstaller: {} } }");
        session = board->Controller();
    }

    void Tap(int x)
    {
        session->Moves().push_back(CentreOf(x, 0));
        Finish(Get<FreeMovementController>("Board").Play(session, board, board->Renderer()));
    }

    Handle<Board> board;
    Handle<BoardController> session;
};

TEST_F(FreeMovement, TheFirstObjectTappedGlidesToOpenGroundUntilTheTurnsAreSpent)
{
    // The first tap picks the object on cell 0. Tapping the second object does not change the
    // choice, so the camera still follows the first.
    BoardPiece& first = PieceAt(0, 0);
    Tap(0);
    Tap(1);
    EXPECT_EQ(Get<CameraSystem>("Cameras").Follow(), &first.transform());
    Tap(3);
    // Play returns while the glide is still under way: from 0.5 towards 3.5 the object has covered
    // about 1.8 of 3 units. RunUntil waits for the rest.
    EXPECT_NEAR(first.WorldPosition().x, 2.3F, 0.15F);
    EXPECT_EQ(first.GetComponent<BoardObjectRenderer>()->Alpha(), 1.0F);
    EXPECT_TRUE(RunUntil([&] { return Approximately(first.WorldPosition(), CentreOf(3, 0)); }));

    // With maxTurns at 3, the fourth Play sets the session down and leaves its touch queued, hence
    // the one remaining move.
    Tap(2);
    EXPECT_EQ(session->CurrentState(), BoardController::State::SettingDown);
    EXPECT_EQ(session->Moves().size(), 1U);
}

TEST_F(FreeMovement, ThePKeyPausesOnlyWhileItHoldsASession)
{
    // Press and release are both fed before the frames run, so one call stands for one keystroke
    // and returns the resulting pause state.
    const auto pressP = [this] {
        GetInput().FeedKey(Key::P, true);
        GetInput().FeedKey(Key::P, false);
        RunFrames(3);
        return session->Paused();
    };
    EXPECT_FALSE(pressP());
    // This tap serves to hand the controller a session through Play. Before it, and again after
    // SetDown, the key has nothing to pause.
    Tap(3);
    EXPECT_TRUE(pressP());
    EXPECT_FALSE(pressP());
    Finish(Get<FreeMovementController>("Board").SetDown(board, board->Renderer()));
    EXPECT_FALSE(pressP());
    EXPECT_EQ(PieceAt(0, 0).GetComponent<BoardObjectRenderer>()->Alpha(), 0.0F);
}

TEST_F(FreeMovement, TheOtherControllersOnlyLetTimePass)
{
    // Measures a phase in game time, rounded to whole seconds so that frame steps do not matter.
    const auto secondsOf = [this](const Routine& phase) {
        const float start = Time::Now();
        Finish(phase);
        return RoundToInt(Time::Now() - start);
    };
    session->Moves().push_back(CentreOf(0, 0));
    EXPECT_EQ(secondsOf(Get<ItemCapture>("Board").SetUp(board, board->Renderer())), 1);
    EXPECT_EQ(secondsOf(Get<ItemCapture>("Board").Play(session, board, board->Renderer())), 0);
    EXPECT_EQ(secondsOf(Get<AgentController>("Board").Play(session, board, board->Renderer())), 1);
    // The touch queued above is still there, so neither Play consumed it.
    EXPECT_EQ(session->Moves().size(), 1U);
}

TEST_F(FreeMovement, ADrawnPieceThatJoinsTheBoardMovesUnderItsLayer)
{
    BoardPiece& piece = PieceAt(1, 0);
    board->RemovePiece(&piece);
    // Detached from the scene, the piece must be put under the layer its renderer names, without
    // shifting in the world.
    piece.object().SetParent(nullptr);
    board->AddPiece(&piece);
    EXPECT_EQ(piece.object().Parent(), &ObjectAt("Board/Layers/Pieces"));
    EXPECT_EQ(piece.WorldPosition(), CentreOf(1, 0));
}

}  // namespace
}  // namespace VEXO::Castellune
