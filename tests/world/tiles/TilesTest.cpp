/*
 * Checks which sprite a tile shows, and how it is turned or mirrored, given what lies around it.
 * The fixture paints a 3×3 block on a bare tilemap and sums up the middle cell as a short text,
 * which a table of cases compares. Other tests ask tiles directly at cells that were never
 * painted, or load boards to see chequered ground and scenery objects follow the same kind of
 * rules. Tiles for special cases are written as content first and then loaded by path.
 */
#include "engine/tilemaps/Tilemap.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "support/DrawnBoardTest.h"
#include "world/tiles/PaintingTiles.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;

class Tiles : public DrawnBoardTest {
protected:
    Tiles() { LoadScene("objects: [{ name: Map, components: { Tilemap: {} } }]", "Painting"); }

    /// Paints the middle of a 3×3 block, and then its neighbours, which are given row by row from the top. Tells what
    /// the middle shows as "sprite angle".
    std::string Middle(const std::string& tile, std::string_view block)
    {
        auto& map = Get<Tilemap>("Map");
        map.ClearAllTiles();
        map.SetTile({}, Content<Tile>(tile));
        map.GetTileData({});  // A stale answer would now be kept, unless the neighbours refresh it.
        for (int index = 0; index < std::ssize(block); ++index) {
            // A '#' is the tile under test and an 'o' is a different tile. Other characters leave
            // the cell empty.
            if (block[index] == '#' || block[index] == 'o') {
                // A row takes four characters, three cells and a space. Index 0 becomes (-1, 1),
                // index 6 becomes (1, 0) and index 10 becomes (1, -1). Index 5 is the middle
                // itself, which is painted again with the same tile.
                map.SetTile({index % 4 - 1, 1 - index / 4, 0},
                            Content<Tile>(block[index] == '#' ? tile : "tiles/forest/Bank"));
            }
        }
        const TileData& data = *map.GetTileData({});
        // A negative determinant means that one axis is flipped. An angle would then be
        // misleading, so the word is given instead.
        const bool mirrored = glm::determinant(data.transform) < 0.0F;
        // The angle is where the x axis ends up, counted counter-clockwise. Adding 360 before the
        // remainder turns -90 into 270.
        const int angle = RoundToInt(glm::degrees(std::atan2(data.transform[0].y, data.transform[0].x)));
        return fmt::format("{} {}", data.sprite ? data.sprite->name : "none",
                           mirrored ? "mirrored" : std::to_string((angle + 360) % 360));
    }
};

TEST_F(Tiles, ChooseAndTurnTheirSpriteByTheirNeighbours)
{
    // The eight neighbours go row by row from the top, without the middle. A 1 asks for the same
    // tile, a 2 for anything else, and a 0 accepts both. In the first rule the 1 stands for the
    // cell above; with the neighbour on the right the rule fits after a turn to 270.
    WriteContent("test/rules.yaml", R"(
assets:
  Few: { type: BoardTerrainTile, m_Sprites: [art/effects/Star] }
  Rules:
    type: BoardRuleTile
    m_DefaultSprite: art/effects/Star
    m_TilingRules:
      - { m_Neighbors: [2, 1, 2, 2, 2, 2, 2, 2], m_RuleTransform: Rotated, m_Sprites: [art/effects/Drop] }
      - { m_Neighbors: [1, 0, 0, 0, 0, 0, 0, 0], m_RuleTransform: MirrorX, m_Sprites: [art/effects/Leaf] }
      - { m_Neighbors: [0, 0, 0, 0, 0, 1, 0, 0], m_Output: Random, m_Sprites: [] }
)");
    // For Shore, a diagonal neighbour counts when both sides next to it are filled: ".## .#. ..."
    // is still an End, while ".## .## ..." is a Corner. Few has a single sprite, so a shape that
    // needs the second one shows none. A rule that fits but has no sprites also gives none and
    // does not fall back to the default sprite.
    const struct {
        const char* tile;
        const char* block;
        const char* shown;
    } cases[] = {
        {"tiles/beach/Shore", "ooo o#o ooo", "Shore00Lone 0"},
        {"tiles/beach/Shore", "... .## ...", "Shore01End 270"},
        {"tiles/beach/Shore", "... ##. ...", "Shore01End 90"},
        {"tiles/beach/Shore", ".## .#. ...", "Shore01End 0"},
        {"tiles/beach/Shore", ".## .## ...", "Shore03Corner 0"},
        {"tiles/beach/Shore", ".#. ##. ##.", "Shore06SideInnerBottom 180"},
        {"tiles/beach/Shore", "##. ### .##", "Shore12InnerOpposite 270"},
        {"tiles/beach/Shore", "### ### ###", "Shore14Full 0"},
        {"test/rules/Few", "... .## ...", "none 0"},
        {"tiles/common/Bridge", "#.# .#. #.#", "Bridge0Lone 0"},
        {"tiles/common/Bridge", "... ##. ...", "Bridge2Straight 270"},
        {"tiles/common/Bridge", ".#. .## ...", "Bridge1Corner 180"},
        {"tiles/common/Bridge", ".#. ##. .#.", "Bridge3Fork 90"},
        {"tiles/common/Bridge", ".#. ### .#.", "Bridge4Cross 0"},
        {"tiles/forest/Hedge", ".#. ##. ...", "HedgeNW 0"},
        {"tiles/beach/Cliff", "... .## ...", "CliffLeft 0"},
        {"tiles/beach/Cliff", "... .#. .#.", "none 0"},
        {"test/rules/Rules", "... .#. ...", "Star 0"},
        {"test/rules/Rules", "o.. .## ...", "Drop 270"},
        {"test/rules/Rules", "#.# .#. ...", "Leaf 0"},
        {"test/rules/Rules", "..# .#. ...", "Leaf mirrored"},
        {"test/rules/Rules", "... .#. #..", "none 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Middle(c.tile, c.block), c.shown) << c.tile << " in " << c.block;
    }
}

TEST_F(Tiles, ARuleMayVaryOrAnimateItsSprite)
{
    WriteContent("test/Lively.yaml", R"(
type: BoardRuleTile
m_TilingRules:
  - { m_Output: Random, m_PerlinScale: 0.37, m_RandomTransform: MirrorY, m_Sprites: [art/effects/Drop, art/effects/Leaf] }
  - { m_Output: Animation, m_AnimationSpeed: 3, m_Sprites: [art/effects/Star, art/effects/Heart] }
)");
    const auto* tile = Content<Tile>("test/Lively");
    // Two sprites, each upright or flipped in y, make four looks, and a hundred cells in a row
    // must show them all. The y of the second column tells the flip.
    std::set<std::pair<std::string, float>> looks;
    for (int x = 0; x < 100; ++x) {
        TileData data;
        tile->GetTileData({x, 3, 0}, Get<Tilemap>("Map"), data);
        looks.emplace(data.sprite->name, data.transform[1].y);
    }
    EXPECT_EQ(looks.size(), 4U);
    // The first rule fits this cell too but is no animation, so the search has to go on to the
    // second.
    EXPECT_EQ(tile->GetTileAnimation({}, Get<Tilemap>("Map")).value().speed, 3.0F);

    // One neighbour is given where a rule needs eight, which is refused while loading.
    WriteContent("test/Short.yaml", "{ type: BoardRuleTile, m_TilingRules: [{ m_Neighbors: [This] }] }");
    EXPECT_THROW(Content<Tile>("test/Short"), ContentError);
}

TEST_F(Tiles, ARandomTileIsSeededByItsCell)
{
    // Exact values are expected, for negative coordinates too, because another formula would give
    // boards that are already painted different sprites.
    EXPECT_EQ(BoardRandomTile::Seed({0, 0, 5}), 485501609);
    EXPECT_EQ(BoardRandomTile::Seed({1, 0, 0}), 312614142);
    EXPECT_EQ(BoardRandomTile::Seed({-1, -1, 0}), -1062951713);
    EXPECT_EQ(BoardRandomTile::Seed({3, -2, 0}), -837981574);
    std::set<const Sprite*> seen;
    for (int x = 0; x < 50; ++x) {
        TileData data;
        Content<Tile>("tiles/forest/Flowers")->GetTileData({x, 0, 0}, Get<Tilemap>("Map"), data);
        seen.insert(data.sprite);
    }
    EXPECT_EQ(seen.size(), 4U);
}

TEST_F(Tiles, TheChequerOfASubBoardLinesUpWithTheRoots)
{
    // The sub-board is moved one cell to the right, so its cell 0 lies where the root's cell 1
    // would be. The root is dark at -1 and light at 0, so the pattern goes on with dark there,
    // although the root's own cell 0 is light.
    Load(
        BoardYaml("Board", {-1, 0, 2, 1}, On("SubBoards", BoardYaml("Shifted", {0, 0, 1, 1}, {}, "position: [1, 0]"))));
    const auto shown = [&](const char* board, int x) {
        return Get<Tilemap>(board + std::string("/Layers/Ground")).GetSprite({x, 0, 0})->name;
    };
    EXPECT_EQ(shown("Board", -1), "SandDarkA");
    EXPECT_EQ(shown("Board", 0), "SandLightA");
    EXPECT_EQ(shown("Board/SubBoards/Shifted", 0), "SandDarkA");
}

TEST_F(Tiles, KeepNavigationCellsAndPreferredLayers)
{
    WriteContent("test/Big.yaml",
                 "{ type: BoardTile, preferredLayers: [layers/Scenery], navigationCells: "
                 "[{ cell: [1, 0], navigable: true }, { cell: [0, 1] }] }");
    BoardTile& tile = *Content<BoardTile>("test/Big");
    // The cell (0, 1) is already listed as not navigable, and adding it again does not change
    // that, so (5, 3) is missing from the result below. The z of a cell is dropped, which makes
    // (-1, 0, 7) the same as (-1, 0, 0).
    tile.AddNavigationCell({0, 1, 0}, true);
    tile.AddNavigationCell({-1, 0, 7}, true);
    EXPECT_THAT(tile.GetNavigationCells({5, 2, 0}, true), ElementsAre(Vec3i(6, 2, 0), Vec3i(4, 2, 0)));
    tile.RemoveNavigationCell({1, 0, 7});
    // With (1, 0) removed, the list is (0, 1) and then (-1, 0). The second index is therefore 1, a
    // search among the cells that are not navigable finds nothing, and index 2 is just past the
    // end.
    EXPECT_EQ(tile.IndexOfNavigationCell({-1, 0, 0}), 1);
    EXPECT_EQ(tile.IndexOfNavigationCell({-1, 0, 0}, false), -1);
    EXPECT_THROW(tile.RemoveNavigationCellAt(2), ArgumentOutOfRangeError);

    auto* pieces = Content<BoardLayer>("layers/Pieces");
    // Pieces is not among the preferred layers. With true the answer is null, and with false a
    // preferred layer is given in its place.
    EXPECT_EQ(tile.GetPreferredLayer(pieces, true), nullptr);
    EXPECT_EQ(tile.GetPreferredLayer(pieces, false)->name, "Scenery");
}

TEST_F(Tiles, ObjectsOfOneTileJoinUpLikeAFence)
{
    WriteContent("test/Fence.yaml", R"(
type: BoardObjectRuleTile
m_TilingRules:
  - { m_Neighbors: [0, 0, 0, This, This, 0, 0, 0], m_Sprites: [art/effects/Star] }
  - { m_Neighbors: [0, This, 0, 0, 0, 0, 0, 0], m_RuleTransform: Rotated, m_Sprites: [art/effects/Heart] }
)");
    std::string posts;
    for (int x = 0; x < 4; ++x) {
        posts += fmt::format(
            "{{ name: P{0}, template: scenery/Prop, position: [{0}.5, 0.5], "
            "components: {{ BoardSpriteRenderer: {{ tile: {1} }} }} }}, ",
            x, x < 3 ? "test/Fence" : "null");
    }
    Load(BoardYaml("Board", {0, 0, 1, 1}, On("Layers/Scenery", posts)));
    const auto shown = [&](const char* post) { return Named<BoardSpriteRenderer>(post).BodySprite()->name; };
    // Refreshing P2 also refreshes the objects next to it. P1 has the tile on both sides and
    // becomes Star; P2 has it on the left and becomes Heart by the turned rule. P0 is two cells
    // away and keeps its own sprite, though a rule would fit it. P3 has no tile, so it neither
    // changes nor counts as a neighbour.
    Named<BoardSpriteRenderer>("P2").RefreshTilingRules();
    EXPECT_THAT((std::array{shown("P0"), shown("P1"), shown("P2"), shown("P3")}),
                ElementsAre("Rock", "Star", "Heart", "Rock"));
}

}  // namespace
}  // namespace VEXO::Castellune
