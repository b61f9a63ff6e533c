/*
 * Checks how a board is drawn: sorting orders, the lists of layers and objects that its renderer
 * keeps, transparency, culling and the fading of scenery that hides someone. Scenes are loaded
 * from YAML, then changed through the board, its renderer or shared layer assets, and the drawn
 * state is read back after the frames it needs. The camera hangs on the "Services" object, so
 * moving that object takes things in and out of view. The second fixture puts a tree in front of
 * two targets and reads the tree's alpha.
 */
#include "engine/animation/Animator.h"
#include "engine/picking/Collider.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/tilemaps/Tilemap.h"
#include "presentation/occlusion/BoardObjectOccluder.h"
#include "presentation/occlusion/BoardOccluder.h"
#include "presentation/renderers/BoardLayerRenderer.h"
#include "presentation/renderers/BoardPieceRenderer.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "support/DrawnBoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class BoardDrawing : public DrawnBoardTest {
protected:
    /// A board of 3 by 3 with a rook, and beside it the sub-board "Islet" with a king.
    Board& LoadWithIslet(std::string_view isletEntries = {})
    {
        const std::string islet =
            BoardYaml("Islet", {4, 0, 2, 1}, On("Layers/Pieces", PieceYaml("King", "King", {4, 0})), isletEntries);
        return Load(BoardYaml("Board", {0, 0, 3, 3},
                              On("Layers/Pieces", PieceYaml("Rook", "Rook", {1, 1})) + On("SubBoards", islet)));
    }

    // Returns the loaded asset, not a copy made for one board, so a case that writes to it changes
    // what the renderers read.
    static BoardLayer* Layer(const std::string& name) { return Content<BoardLayer>("layers/" + name); }
    int OrderOfTiles(const std::string& layerPath) { return Get<TilemapRenderer>(layerPath).sortingOrder; }
};

TEST_F(BoardDrawing, EachDepthHasItsOwnBandAndOnlyTheRootItsOffset)
{
    LoadWithIslet("position: [0, 0, -1.5]");
    RunFrames(2);
    EXPECT_EQ(OrderOfTiles("Board/Layers/Ground"), -10);
    // The islet is not simply the root moved down by a constant: the ground goes from -10 to
    // -1000, which is 990, but pieces go from 50 to -950, which is 1000. The root's ground carries
    // an offset that the islet's lacks.
    EXPECT_EQ(OrderOfTiles("Board/SubBoards/Islet/Layers/Ground"), -1000);
    EXPECT_EQ(Named<BoardObjectRenderer>("Rook").BodySortingGroup()->sortingOrder, 50);
    EXPECT_EQ(Named<BoardObjectRenderer>("King").BodySortingGroup()->sortingOrder, -950);
    EXPECT_EQ(Named<BoardObjectRenderer>("King").ShadowSortingGroup()->sortingOrder, -990);
}

TEST_F(BoardDrawing, TileOffsetsLastUntilTheLayerItselfChanges)
{
    WriteContent("test/Raised.yaml", "{ type: BoardObjectTile, sortingOrderOffset: 2, shadowSortingOrderOffset: -1 }");
    Load(BoardYaml("Board", {0, 0, 1, 1},
                   On("Layers/Scenery",
                      "{ name: Statue, template: PiecesMode/King_Renderer, components: { "
                      "BoardObjectRenderer: { tile: test/Raised, sortOrderOffset: 100 } } }")));
    const auto& statue = Named<BoardObjectRenderer>("Statue");
    RunFrames(2);
    // The body adds up to 50 from the layer, 2 from the tile and 100 from the object itself. The
    // shadow's 9 includes the tile's -1.
    EXPECT_EQ(statue.BodySortingGroup()->sortingOrder, 152);
    EXPECT_EQ(statue.ShadowSortingGroup()->sortingOrder, 9);

    Layer("GroundOver")->sortingOrder = 7;
    Layer("Scenery")->sortingOrder = 30;
    RunFrames();
    // Once the layers change, the orders are set anew from the layers alone: the body takes the 30
    // as it is, without the earlier 102. The shadow lands 5 above GroundOver's new 7 and no longer
    // has the tile's -1.
    EXPECT_EQ(statue.BodySortingGroup()->sortingOrder, 30);
    EXPECT_EQ(statue.ShadowSortingGroup()->sortingOrder, 12);
}

TEST_F(BoardDrawing, APieceRemovedThroughAParentLeavesTheRendererThatHeldIt)
{
    Board& board = LoadWithIslet("components: { Board: { composite: true } }");
    auto& king = Named<BoardObjectRenderer>("King");
    const auto& islet = Named<BoardRenderer>("Islet");
    ASSERT_TRUE(islet.ContainsObjectRenderer(&king, Layer("Pieces")));

    // The root is asked to remove a piece that is registered with the islet's renderer, so the
    // removal has to find the renderer that really holds it.
    board.RemovePiece(king.GetComponent<BoardPiece>());
    EXPECT_FALSE(islet.ContainsObjectRenderer(&king, Layer("Pieces")));
    // Adding through the root does not send the king back to the islet: it joins the root's own
    // Pieces layer, which then lists two objects with the rook.
    board.AddPiece(king.GetComponent<BoardPiece>());
    EXPECT_EQ(king.LayerRenderer(), board.Renderer()->GetLayerRenderer("Pieces"));
    EXPECT_EQ(board.Renderer()->GetObjectRenderers("Pieces").size(), 2U);
}

TEST_F(BoardDrawing, FindsWhatStandsExactlyOnAPlace)
{
    BoardRenderer& renderer = *LoadWithIslet().Renderer();
    auto* rook = &Named<BoardObjectRenderer>("Rook");
    EXPECT_EQ(renderer.GetObjectRenderer(Vec3i(1, 1, 0), false), rook);
    // The match is on position, not on the cell: being 0.01 off the rook's centre finds nothing,
    // although the point is still inside its cell.
    EXPECT_EQ(renderer.GetObjectRenderer(Vec3(1.5F, 1.51F, 0.0F), false), nullptr);
    EXPECT_EQ(renderer.GetObjectRenderer(Vec3i(1, 1, 0), Layer("Scenery"), true), nullptr);
    // The last argument decides whether sub-boards are searched too; without it the king on the
    // islet is not found.
    EXPECT_EQ(renderer.GetObjectRenderer(Vec3i(4, 0, 0), false), nullptr);
    // The layer limits the search on the board that is asked, but not on its sub-boards: Scenery
    // misses the rook above, yet finds the king, who stands in the islet's Pieces.
    EXPECT_EQ(renderer.GetObjectRenderer(Vec3i(4, 0, 0), Layer("Scenery"), true), &Named<BoardObjectRenderer>("King"));
    EXPECT_EQ(renderer.GroundCells(false).size(), 9U);
    // The root has 3 x 3 = 9 cells and the islet adds 2. They come after the root's own, so the
    // last one is the islet's right cell.
    EXPECT_EQ(renderer.GroundCells(true).size(), 11U);
    EXPECT_EQ(renderer.GroundCells(true).back(), Vec3i(5, 0, 0));

    // The renderer is not told about the destroyed rook. Setting the alpha and the sorting must
    // cope with that, and the lookups must no longer return it.
    DestroyNow(&rook->object());
    renderer.SetAlpha(0.5F);
    renderer.SetWholeHierarchySorting();
    EXPECT_EQ(renderer.GetObjectRenderer(Vec3i(1, 1, 0), false), nullptr);
    EXPECT_TRUE(renderer.GetObjectRenderers().empty());
}

TEST_F(BoardDrawing, NamesTheLayerThatABoardLacks)
{
    BoardRenderer& renderer = *LoadWithIslet().Renderer();
    auto* rook = &Named<BoardObjectRenderer>("Rook");
    renderer.RemoveLayerRenderer(Layer("Navigation"));
    // Builds a matcher that wants an ArgumentError whose message contains the given text, so each
    // failure must name the layer concerned.
    const auto fails = [](const char* message) { return ThrowsMessage<ArgumentError>(HasSubstr(message)); };
    // Adding to any layer here depends on Navigation being present, so the error names that layer
    // and not Hints. It comes before the object is listed, so Hints stays empty.
    EXPECT_THAT([&] { renderer.AddObjectRenderer(rook, Layer("Hints")); }, fails("layer not found Navigation"));
    EXPECT_TRUE(renderer.GetObjectRenderers("Hints").empty());
    EXPECT_THAT([&] { renderer.GetObjectRenderers("Sky"); }, fails("The layer Sky does not exist in board Board"));
    EXPECT_THAT([&] { renderer.RemoveLayerRenderer(Layer("Navigation")); },
                fails("The layer renderer Navigation is not contained"));
}

TEST_F(BoardDrawing, ALayerAddedLaterTakesItsPlaceAndGivesTheBoardItsCollider)
{
    WriteContent("test/Walls.yaml", "{ type: BoardLayer, sortingOrder: -500, collisionLayer: Obstacles }");
    Board& board = LoadWithIslet();
    BoardLayerRenderer& walls = board.Renderer()->AddLayerRenderer(Content<BoardLayer>("test/Walls"));
    walls.SetTile({2, 2, 0}, Content<Tile>("tiles/hut/Wall"));
    // The wall on cell 2,2 covers the point 2.5,2.5, the centre of that cell.
    EXPECT_TRUE(board.Obstacles()->OverlapPoint({2.5F, 2.5F}));
    board.Renderer()->ReorderLayers();
    // A new layer takes its sorted place only when the layers are reordered. With -500 it then
    // comes first, both in the list and among the child objects.
    EXPECT_EQ(board.Renderer()->LayerRenderers().front(), &walls);
    EXPECT_EQ(walls.object().SiblingIndex(), 0);

    ChangeList changes;
    // A first refresh finds nothing to correct. Only after the rook has been moved under another
    // layer by hand does the second one report its renderer as changed.
    board.Renderer()->RefreshHierarchy(true, &changes);
    EXPECT_TRUE(changes.empty());
    ObjectAt("Board/Layers/Pieces/Rook").SetParent(&walls.object());
    board.Renderer()->RefreshHierarchy(true, &changes);
    EXPECT_THAT(changes, testing::Contains(Handle<Object>(&Named<BoardObjectRenderer>("Rook"))));

    // Clearing a layer removes its tiles, their collision and its child objects, here the rook
    // that was just moved there.
    walls.Clear();
    EXPECT_FALSE(board.Obstacles()->OverlapPoint({2.5F, 2.5F}));
    EXPECT_EQ(walls.object().ChildCount(), 0);
}

TEST_F(BoardDrawing, ReorderingGivesEachLayerItsIndexInTheListThatHoldsTheSubBoards)
{
    BoardRenderer& renderer = *LoadWithIslet().Renderer();
    renderer.GetLayerRenderer("Water")->SetVisible(false);
    renderer.RefreshLayers();
    renderer.ReorderLayers();
    const auto& list = renderer.LayerRenderers();
    // The root's 14 visible layers and the islet's 15 make 29; the hidden Water of the root is
    // left out.
    ASSERT_EQ(list.size(), 29U);
    // Layers of both boards are mixed by the order of the layer, not by the board's band. The
    // islet's Water is therefore followed by the root's Foam and not by the rest of the islet.
    EXPECT_EQ(list[0], Named<BoardRenderer>("Islet").GetLayerRenderer("Water"));
    EXPECT_EQ(list[1], renderer.GetLayerRenderer("Foam"));

    std::vector<std::string> children;
    for (int index = 0; index < ObjectAt("Board/Layers").ChildCount(); ++index) {
        children.push_back(ObjectAt("Board/Layers").Child(index).name);
    }
    // The indices count the islet's layers as well and so run past the number of children, but the
    // children must still end up in layer order, with the hidden Water in front.
    EXPECT_THAT(children,
                testing::ElementsAre("Water", "Foam", "Cliff", "Ground", "Rim", "Paths", "GroundOver", "Navigation",
                                     "Hints", "Obstacles", "Beacons", "Scenery", "Pieces", "HintsOver", "Effects"));
}

TEST_F(BoardDrawing, TheNavigationLayerIsUnseenButStaysAwake)
{
    Board& board = LoadWithIslet();
    BoardLayerRenderer& navigation = *board.Renderer()->GetLayerRenderer("Navigation");
    // Asking for visibility has no effect on this layer, but its object stays active. An ordinary
    // layer such as Ground is hidden by switching off its object.
    navigation.SetVisible(true);
    RunFrames();
    EXPECT_FALSE(navigation.Visible());
    EXPECT_TRUE(navigation.object().IsActiveSelf());
    board.Renderer()->GetLayerRenderer("Ground")->SetVisible(false);
    EXPECT_FALSE(ObjectAt("Board/Layers/Ground").IsActiveSelf());
}

TEST_F(BoardDrawing, AnObjectsAlphaIsMultipliedByItsBoards)
{
    Board& board = Load(BoardYaml("Board", {0, 0, 1, 1}, On("Layers/Pieces", PieceYaml("Queen", "Queen", {0, 0}))));
    Named<BoardObjectRenderer>("Queen").SetAlpha(0.4F);
    board.SetAlpha(0.5F, false);
    // 0.4 of the object times 0.5 of the board gives 0.2, for sprites and meshes alike. The
    // board's alpha does not overwrite the object's, whichever was set first; tiles have only the
    // board's 0.5.
    EXPECT_FLOAT_EQ(Named<SpriteRenderer>("Head").color.a, 0.2F);
    EXPECT_FLOAT_EQ(Named<SpriteMeshRenderer>("Torso").material.color.a, 0.2F);
    EXPECT_FLOAT_EQ(Get<Tilemap>("Board/Layers/Ground").color.a, 0.5F);
}

TEST_F(BoardDrawing, ParticlesFadeWithTheirObjectOnlyWhenTheirMaterialIsTinted)
{
    Load(BoardYaml("Board", {0, 0, 1, 1},
                   On("Layers/Effects",
                      "{ name: Tinted, template: scenery/Glints }, { name: Plain, template: scenery/Glints, "
                      "components: { ParticleSystem: { material: { colorProperty: _Color } } } }")));
    for (const char* name : {"Tinted", "Plain"}) {
        Named<BoardObjectRenderer>(name).SetAlpha(0.5F);
    }
    // Both objects get the same alpha, but only the template's own material takes it. With the
    // colour property set to _Color, the material keeps its full alpha.
    EXPECT_FLOAT_EQ(Named<ParticleSystem>("Tinted").material.color.a, 0.5F);
    EXPECT_FLOAT_EQ(Named<ParticleSystem>("Plain").material.color.a, 1.0F);
}

TEST_F(BoardDrawing, AChessPieceIsListedOnlyWhileItsOwnRendererIsSeen)
{
    WriteContent("test/Plain.yaml",
                 "{ template: PiecesMode/Pawn_Renderer, components: { BoardPiece: {}, "
                 "SpriteRenderer: { sprite: art/effects/Star }, BoardChessPieceRenderer: {} } }");
    Load(BoardYaml("Board", {0, 0, 1, 1}, On("Layers/Pieces", "{ template: test/Plain }")));
    const auto& system = Get<BoardChessPieceRendererSystem>("Services");
    // The camera leaves and comes back, so the list must both drop the piece and take it up again.
    for (const float cameraX : {0.0F, 100.0F, 0.0F}) {
        ObjectAt("Services").transform().SetPosition({cameraX, 0.0F, 0.0F});
        RunFrames(2);
        EXPECT_EQ(system.Renderers().size(), cameraX == 0.0F ? 1U : 0U);
    }
}

TEST_F(BoardDrawing, ParticlesRestOutOfView)
{
    Load(BoardYaml("Board", {0, 0, 1, 1},
                   On("Layers/Effects",
                      "{ name: Stops, template: scenery/Glints, position: [100, 0] }, "
                      "{ name: Pauses, template: scenery/Glints, position: [100, 0], components: { "
                      "BoardParticleSystemRenderer: { cullingStop: false } } }")));
    RunSeconds(2);
    // By default a system out of view is stopped; with cullingStop off it is only paused. Both run
    // again once the camera reaches x 100.
    EXPECT_FALSE(Named<ParticleSystem>("Stops").IsPlaying());
    EXPECT_TRUE(Named<ParticleSystem>("Pauses").IsPaused());
    ObjectAt("Services").transform().SetPosition({100.0F, 0.0F, 0.0F});
    RunSeconds(2);
    EXPECT_GT(Named<ParticleSystem>("Stops").ParticleCount(), 0);
    EXPECT_TRUE(Named<ParticleSystem>("Pauses").IsPlaying());
}

class Occlusion : public DrawnBoardTest {
protected:
    static constexpr float Faded = 0.4F;
    const Vec3 behindTheTree{0.5F, 1.5F, 0.0F};
    const Vec3 farAway{4.5F, 1.5F, 0.0F};

    // Hero and Friend start at 3,3, away from the tree, and each counts as a box 0.5 wide and high
    // around its position.
    Occlusion()
    {
        Load(BoardYaml("Board", {0, 0, 1, 1},
                       On("Layers/Scenery", "{ name: Tree, template: scenery/Tree, position: [0.5, 0.5] }") +
                           "{ name: Hero, position: [3, 3] }, { name: Friend, position: [3, 3] }",
                       "components: { BoardOccluder: { targets: [Hero, Friend], "
                       "occlusionTargetBounds: { size: [0.5, 0.5, 1] } } }"));
    }

    // Moves one target, lets time pass and reads the tree's alpha. The default second is long
    // enough for a whole fade; a shorter time catches it on the way. Targets stay where they were
    // put, so calls within a test build on each other.
    float AlphaAfter(const char* who, Vec3 position, float seconds = 1.0F)
    {
        Named<Transform>(who).SetPosition(position);
        RunSeconds(seconds);
        return Named<BoardObjectRenderer>("Tree").Alpha();
    }
};

TEST_F(Occlusion, ATreeFadesWhileAnyoneIsBehindIt)
{
    // Below the tree, at y -0.5, the target stands in front of it and is not hidden.
    EXPECT_FLOAT_EQ(AlphaAfter("Hero", {0.5F, -0.5F, 0.0F}), 1.0F);
    EXPECT_FLOAT_EQ(AlphaAfter("Hero", behindTheTree), Faded);
    EXPECT_FLOAT_EQ(AlphaAfter("Friend", behindTheTree), Faded);
    EXPECT_FLOAT_EQ(AlphaAfter("Friend", {1.4F, 1.5F, 0.0F}), Faded);
    // Hero is destroyed while still behind the tree. The tree must stop counting it, or it would
    // stay faded after Friend has left.
    DestroyNow(&ObjectAt("Board/Hero"));
    EXPECT_FLOAT_EQ(AlphaAfter("Friend", farAway), 1.0F);
}

TEST_F(Occlusion, AFadeTurnsBackFromWhereItIs)
{
    const float halfway = AlphaAfter("Hero", behindTheTree, 0.1F);
    EXPECT_GT(halfway, Faded);
    EXPECT_LT(halfway, 1.0F);
    // After a single frame the alpha may only have risen: the fade must not first run to its end
    // at 0.4 before it turns.
    EXPECT_GE(AlphaAfter("Hero", farAway, FrameTime), halfway);
}

TEST_F(Occlusion, OnlyWhatIsOnCameraIsTested)
{
    RunFrames(2);
    ObjectAt("Services").transform().SetPosition({100.0F, 0.0F, 0.0F});
    RunFrames(2);
    // Out of view, the tree ignores the target behind it and its animator is off. Both come back
    // with the camera.
    EXPECT_FLOAT_EQ(AlphaAfter("Hero", behindTheTree), 1.0F);
    EXPECT_FALSE(Named<Animator>("Tree").IsEnabled());
    ObjectAt("Services").transform().SetPosition({});
    EXPECT_FLOAT_EQ(AlphaAfter("Hero", behindTheTree), Faded);
    EXPECT_TRUE(Named<Animator>("Tree").IsEnabled());
}

TEST_F(Occlusion, TheBoardForgivesRepeatsThatAnOccluderRefuses)
{
    auto& board = Get<BoardOccluder>("Board");
    auto& tree = Named<BoardObjectOccluder>("Tree");
    Transform* hero = &Named<Transform>("Hero");
    // Hero is already a target from the scene, so this is a repeat, which the board accepts in
    // silence while the tree throws.
    board.AddOccludee(hero);
    EXPECT_THAT([&] { tree.AddOccludee(hero); }, ThrowsMessage<ArgumentError>("occludee already contained Hero"));
    board.RemoveOccludeeBounds(hero);
    EXPECT_FALSE(board.GetOccludee(hero)->bounded);
    board.RemoveOccludee(hero);
    board.RemoveOccludee(hero);
    // The tree throws here because the board's removal has already reached it.
    EXPECT_THAT([&] { tree.RemoveOccludee(hero); }, ThrowsMessage<ArgumentError>("occludee not contained Hero"));
    EXPECT_FLOAT_EQ(AlphaAfter("Hero", behindTheTree), 1.0F);
}

}  // namespace
}  // namespace VEXO::Castellune
