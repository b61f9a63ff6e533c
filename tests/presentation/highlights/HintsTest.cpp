/*
 * Checks the markers that show where a piece can go, first as computed data and then as drawn
 * cells. The first cases load a small board from YAML, let a named highlighter compute its cells
 * and compare them, turned into text, with a complete list, so an extra, missing or shifted marker
 * fails. The later cases go through the board's BoardHighlight, which draws cells taken from a
 * shared pool, and check how these are counted, cleared, reused and kept when a highlighter
 * throws.
 */
#include "engine/renderers/SpriteRenderer.h"
#include "presentation/effects/DecorEffects.h"
#include "presentation/highlights/BoardHighlight.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "support/DrawnBoardTest.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Hints : public DrawnBoardTest {
protected:
    static BoardHighlighter* Style(const std::string& name)
    {
        return Content<BoardHighlighter>("hints/highlighters/" + name);
    }

    // The text in more follows the pieces layer as further entries of the same board, which is how
    // a case adds a sub-board.
    void LoadPieces(Rect cells, const std::string& pieces, const std::string& more = {})
    {
        Load(BoardYaml("Board", cells, On("Layers/Pieces", pieces) + more));
    }

    /// Each marker of the piece "Me" as "tile x,y angle length", seen from the piece.
    std::vector<std::string> Markers(const std::string& style, bool hideFreeCells = false)
    {
        auto& piece = Named<BoardPiece>("Me");
        // Rounds to two decimals so that the text is stable, for example 1.6464 becomes 1.65.
        // Adding 0.0F turns a negative zero into plain zero, which would otherwise print as "-0"
        // and break the comparison.
        const auto rounded = [](float value) { return std::round(value * 100.0F) / 100.0F + 0.0F; };
        std::vector<std::string> markers;
        for (const BoardHilightInfo& info : Style(style)->ComputeCells(piece, Get<Board>("Board"), hideFreeCells)) {
            const Vec3 offset = info.position - piece.WorldPosition();
            markers.push_back(fmt::format("{} {},{} {} {}{}", info.tile->name, rounded(offset.x), rounded(offset.y),
                                          rounded(info.rotation.z), rounded(info.scale.x),
                                          info.blink ? " blinks" : ""));
        }
        return markers;
    }
};

TEST_F(Hints, ARooksSpotsStopShortExceptRightAboveIt)
{
    // The rectangle is x, y, width, height, so the column runs from y -1 to y 2, with the rook at
    // 0 and the pawn on the top cell.
    LoadPieces({0, -1, 1, 4}, PieceYaml("Me", "Rook", {0, 0}) + PieceYaml("Foe", "Pawn", {0, 2}, "white"));
    // The spot one cell up sits on the cell's centre. The one below stops 0.1 short, at -0.9, and
    // the one before the prey stops 0.4 short, at 1.6.
    EXPECT_THAT(Markers("Player"), ElementsAre("Spot 0,1 90 1", "Link 0,1 90 1", "Spot 0,1.6 90 1", "Link 0,2 90 1",
                                               "Prey 0,2 0 1 blinks", "Spot 0,-0.9 -90 1", "Link 0,-1 -90 1"));
    // Hiding free cells also drops the spot and link that lead to the prey; the prey marker alone
    // is left.
    EXPECT_THAT(Markers("Player", true), ElementsAre("Prey 0,2 0 1 blinks"));
}

TEST_F(Hints, DiagonalLinksSpanTheirCells)
{
    LoadPieces({0, 0, 3, 3}, PieceYaml("Me", "Bishop", {0, 0}) + PieceYaml("Foe", "Pawn", {2, 2}, "white"));
    // Pulling a spot back by 0.1 along a diagonal takes about 0.07 off each axis, hence 0.93.
    // Before the prey it is 0.5, about 0.35 on each axis, hence 1.65. A full diagonal link is 1.41
    // long, the square root of 2.
    EXPECT_THAT(Markers("Player"), ElementsAre("Spot 0.93,0.93 45 1", "Link 0.93,0.93 45 1", "Spot 1.65,1.65 45 1",
                                               "Link 1.65,1.65 45 1.41", "Prey 2,2 0 1 blinks"));
    // This style leaves its spots on the cell centres, so both links keep the full diagonal
    // length, and its prey does not blink.
    EXPECT_THAT(Markers("Opponent"), ElementsAre("OpponentSpot 1,1 0 1", "Link 1,1 45 1.41", "OpponentSpot 2,2 0 1",
                                                 "Link 2,2 45 1.41", "Prey 2,2 0 1"));
}

TEST_F(Hints, AnotherBoardAndACoveredCellHaveTheirOwnMarkers)
{
    // The king stands between a walkable piece on its left and the sub-board's only cell on its
    // right. The covered cell gets a SpotOver in addition to the usual Spot, at the same place.
    LoadPieces({0, 0, 2, 1},
               PieceYaml("Me", "King", {1, 0}) +
                   "{ name: Mat, position: [0.5, 0.5], components: { BoardPiece: { walkable: true } } }",
               On("SubBoards", BoardYaml("Battle", {2, 0, 1, 1})));
    EXPECT_THAT(Markers("Player"), ElementsAre("NewBoard 1,0 0 1", "Link 1,0 0 1", "Spot -0.9,0 180 1",
                                               "Link -1,0 180 1", "SpotOver -0.9,0 180 1"));
}

TEST_F(Hints, AKnightsJumpsShareTheirArmAndAreNeverHidden)
{
    LoadPieces({-2, 0, 4, 3}, PieceYaml("Me", "Knight", {0, 0}) + PieceYaml("Foe", "Pawn", {1, 2}, "white"));
    // The jumps to -1,2 and 1,2 both go up the same arm, yet the link "0,0 -90 2" is listed once.
    // Free cells are asked to be hidden, but the two free spots are still there.
    EXPECT_THAT(Markers("Player", true),
                ElementsAre("Link 0,0 -90 2", "Link 0,2 0 1", "Spot -1,2 180 1", "Link 0,2 180 1", "Spot 1,2 0 1",
                            "Link 0,0 0 2", "Link -2,0 -90 1", "Spot -2,1 90 1", "Prey 1,2 0 1 blinks"));
}

TEST_F(Hints, APawnsThreatIsDottedUntilSomeoneStandsInIt)
{
    LoadPieces({-1, 0, 3, 2}, PieceYaml("Me", "Pawn", {0, 0}) + PieceYaml("Foe", "Rook", {1, 1}, "white"));
    // The threat on the empty cell at -1,1 gets a dotted link, the one on the rook's cell a solid
    // link and a prey marker. The step straight ahead is no threat and is missing here, while the
    // Player style shows it and leaves out the empty diagonal.
    EXPECT_THAT(Markers("Enemy"), UnorderedElementsAre("Arrow -0.93,0.93 135 1", "DottedLink -0.93,0.93 135 1",
                                                       "Arrow 0.65,0.65 45 1", "Link 0.65,0.65 45 1", "Prey 1,1 0 1"));
    EXPECT_THAT(Markers("Player"), UnorderedElementsAre("Spot 0,1 90 1", "Link 0,1 90 1", "Spot 0.65,0.65 45 1",
                                                        "Link 0.65,0.65 45 1", "Prey 1,1 0 1 blinks"));
}

TEST_F(Hints, CellsAreSharedOutFromOnePool)
{
    LoadPieces({0, 0, 4, 1}, PieceYaml("Me", "King", {0, 0}) + PieceYaml("Foe", "Rook", {3, 0}, "white"));
    auto& highlight = Get<BoardHighlight>("Board");
    auto* me = &Named<BoardPiece>("Me");
    auto* foe = &Named<BoardPiece>("Foe");
    highlight.HighlightCells(me, Style("Player"), false);
    highlight.HighlightCells(foe, Style("Enemy"), false);
    // Highlighting the same piece again replaces its cells. The king has a spot and a link for one
    // cell, the rook has these for three cells plus one prey, so 2 + 7 = 9, not 16.
    highlight.HighlightCells(foe, Style("Enemy"), false);
    EXPECT_EQ(highlight.ShownCellCount(), 9);
    EXPECT_EQ(ObjectAt("Board/HintCells").ChildCount(), 9);

    const Handle<BoardSpriteRenderer> spot = highlight.CellsOf(me).front();
    // The cell's centre is at x 1.5 and the spot stops 0.1 short of it.
    EXPECT_THAT(spot->transform().Position(), NearVector(Vec3(1.4F, 0.5F, 0.0F)));
    EXPECT_EQ(spot->BodySprite()->AssetPath(), "art/hints/Spot");
    EXPECT_EQ(spot->BodySortingGroup()->sortingOrder, 22);

    DestroyNow(&foe->object());
    // The predicate picks no piece, yet only the king's two cells remain, as the rook's piece has
    // been destroyed.
    highlight.ClearPieces([](BoardPiece&) { return false; });
    EXPECT_EQ(Get<BoardRenderer>("Board").GetObjectRenderers("Hints").size(), 2U);
    highlight.Unplug();
    // The handle is still usable after Unplug: the cell is switched off and has left the
    // renderer's list, but its object has not been destroyed.
    EXPECT_FALSE(spot->object().IsActiveSelf());
    EXPECT_TRUE(Get<BoardRenderer>("Board").GetObjectRenderers("Hints").empty());
}

TEST_F(Hints, PiecesAreClearedInTheOrderInWhichTheyWereHighlighted)
{
    // Both orders are tried on a fresh board, so an order that came from names, the scene or
    // addresses would fail in one of the two passes.
    for (const bool meFirst : {true, false}) {
        Restart();
        LoadPieces({0, 0, 4, 1}, PieceYaml("Me", "King", {0, 0}) + PieceYaml("Foe", "Rook", {3, 0}, "white"));
        auto& highlight = Get<BoardHighlight>("Board");
        BoardPiece* first = &Named<BoardPiece>(meFirst ? "Me" : "Foe");
        BoardPiece* second = &Named<BoardPiece>(meFirst ? "Foe" : "Me");
        const auto showBoth = [&] {
            highlight.HighlightCells(first, Style("Player"), false);
            highlight.HighlightCells(second, Style("Player"), false);
        };
        showBoth();
        std::string visited;
        highlight.ClearPieces([&visited](BoardPiece& piece) {
            visited += piece.object().name + " ";
            return true;
        });
        EXPECT_EQ(visited, meFirst ? "Me Foe " : "Foe Me ");

        showBoth();
        const Handle<BoardSpriteRenderer> firstsCell = highlight.CellsOf(first).front();
        highlight.Reset();
        highlight.HighlightCells(second, Style("Player"), false);
        // Cells are handed out in the order in which they came back, so the second piece starts
        // with the cell that the first one gave up.
        EXPECT_EQ(highlight.CellsOf(second).front(), firstsCell)
            << "the first piece's cells went back to the pool first";
    }
}

TEST_F(Hints, ACellThatBlinkedHoldsStillWhenItIsUsedAgain)
{
    LoadPieces({0, 0, 2, 1}, PieceYaml("Me", "King", {0, 0}) + PieceYaml("Foe", "Rook", {1, 0}, "white"));
    auto& highlight = Get<BoardHighlight>("Board");
    auto* me = &Named<BoardPiece>("Me");
    highlight.HighlightCells(me, Style("Player"), true);
    // The reference outlives the first highlight on purpose: the checks below need the very same
    // body after its cell has been taken again.
    const Transform& body = highlight.CellsOf(me).at(0)->BodyRenderer()->transform();
    RunSeconds(0.25F);
    EXPECT_GT(body.LocalScale().x, 1.1F);

    highlight.HighlightCells(me, Style("Opponent"), false);
    RunFrames(2);
    EXPECT_TRUE(body.object().IsActiveInHierarchy());
    // The blink changes the scale, so a reused cell has to return to exactly 1, whatever phase it
    // was in.
    EXPECT_EQ(body.LocalScale(), Vec3(1.0F));
}

TEST_F(Hints, AHighlighterWithoutARuleLeavesTheOldHints)
{
    WriteContent("test/NoRule.yaml", "type: RookMovesHillight");
    LoadPieces({0, 0, 2, 1}, PieceYaml("Me", "Rook", {0, 0}));
    auto& highlight = Get<BoardHighlight>("Board");
    highlight.HighlightCells(&Named<BoardPiece>("Me"), Style("Player"), false);
    // The rule is asked for before the old cells are given up, so the throw leaves the rook's spot
    // and link in place.
    EXPECT_THROW(highlight.HighlightCells(&Named<BoardPiece>("Me"), Content<BoardHighlighter>("test/NoRule"), false),
                 NotSupportedError);
    EXPECT_EQ(highlight.ShownCellCount(), 2);
}

}  // namespace
}  // namespace VEXO::Castellune
