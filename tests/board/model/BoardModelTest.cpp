/*
 * Checks how a board and its sub-boards answer questions about cells and pieces, and how they
 * change together. The tree fixture loads a parent with two children: a composite one, whose cells
 * and grid merge into the parent, and one that stays a board of its own and takes part when a call
 * asks for it. The tests after it load plain boards to check cell boxes, enumeration, groups and a
 * board without cells.
 */
#include "core/bounds/BoundsIntUtils.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/picking/Collider.h"
#include "engine/tilemaps/Tilemap.h"
#include "support/BoardTest.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A row: the world on cells 0 and 1, a composite annex on 2 and 3, and an arena of its own on 4 and 5.
class BoardTree : public BoardTest {
protected:
    // Declared before the two references below because members are initialised in this order and
    // those look up objects that loading creates. The camera serves the touch test, which needs it
    // to turn a world point into a pixel.
    Board& world =
        LoadBoard({.map = {"R."},
                   .subBoards = {{.name = "Annex", .map = {".N"}, .origin = {2, 0}, .board = "composite: true"},
                                 {.name = "Arena", .map = {".q"}, .origin = {4, 0}}}},
                  "{ name: Camera, components: { Camera: {} } }");
    Board& annex = Get<Board>("Board/SubBoards/Annex");
    Board& arena = Get<Board>("Board/SubBoards/Arena");
};

TEST_F(BoardTree, LoadingFindsTheTreeAndThePieces)
{
    EXPECT_TRUE(world.IsRoot());
    EXPECT_THAT(world.SubBoards(), ElementsAre(&annex, &arena));
    EXPECT_EQ(arena.Root(), &world);
    EXPECT_EQ(annex.GetSelf(), &world);
    EXPECT_EQ(annex.Grid(), world.Grid());
    EXPECT_NE(arena.Grid(), world.Grid());
    EXPECT_TRUE(world.IsSubBoardComposite(&annex));
    EXPECT_FALSE(world.IsSubBoardComposite(&arena));
    ASSERT_EQ(arena.Pieces().size(), 1U);
    EXPECT_EQ(arena.Pieces()[0]->Cell(), CellAt(5, 0));
}

TEST_F(BoardTree, CompositeCellsBelongToTheParentAndOthersOnlyOnRequest)
{
    EXPECT_EQ(world.GetContainer(CentreOf(3, 0), true), &world);
    EXPECT_EQ(world.GetContainer(CentreOf(4, 0), true), &arena);
    EXPECT_EQ(world.GetContainer(CentreOf(4, 0), false), nullptr);
    // The flag reaches the arena for a world position but not for a cell, even though both name
    // the same place.
    EXPECT_TRUE(world.ContainsCell(CentreOf(4, 0), true));
    EXPECT_FALSE(world.ContainsCell(CellAt(4, 0), true));

    world.SetNavigable(false);
    EXPECT_FALSE(world.IsNavigableCell(3, 0, true));
    EXPECT_TRUE(world.IsNavigableCell(4, 0, true));
    // A composite board follows its parent, so its own setting has no effect while the world is
    // not navigable.
    annex.SetNavigable(true);
    EXPECT_FALSE(annex.Navigable());
}

TEST_F(BoardTree, SwitchingCompositeBackAndForthKeepsTheCells)
{
    // The annex starts out merged, so the first pass already splits it. Merged, the world counts
    // its own 2 cells and the annex's 2; split, just its own, while the annex lists the same cells
    // either way.
    for (const bool merged : {false, true, false, true}) {
        annex.SetComposite(merged);
        EXPECT_EQ(world.ContainsCell(2, 0, false), merged);
        EXPECT_EQ(world.CellSnapshot()->size(), merged ? 4U : 2U);
        EXPECT_THAT(annex.GetCells(), ElementsAre(CellAt(2, 0), CellAt(3, 0)));
        RunFrames();
    }
}

TEST_F(BoardTree, TheCellSnapshotIsSharedUntilATileChanges)
{
    // An unchanged board hands out the same snapshot. A tile change makes the next call give a new
    // one and leaves the old as it was, so whoever holds it can go on reading.
    const auto before = world.CellSnapshot();
    EXPECT_EQ(world.CellSnapshot(), before);
    Get<Tilemap>("Board/Layers/Navigation").SetTile(CellAt(1, 0), nullptr);
    EXPECT_FALSE(world.CellSnapshot()->contains(CellAt(1, 0)));
    EXPECT_TRUE(before->contains(CellAt(1, 0)));
}

TEST_F(BoardTree, PieceQueriesAlwaysSearchCompositeBoards)
{
    BoardPiece& rook = PieceAt(0, 0);
    BoardPiece& knight = PieceAt(3, 0);
    BoardPiece& queen = PieceAt(5, 0);
    EXPECT_THAT(world.GetPieces(false), ElementsAre(&rook, &knight));
    EXPECT_THAT(world.GetPieces(true), ElementsAre(&rook, &knight, &queen));
    EXPECT_EQ(world.GetPiece(CentreOf(5, 0), false), nullptr);
    EXPECT_EQ(world.GetContainer(&queen, true), &arena);
    EXPECT_THROW(world.GetPiecesBase(true), NotSupportedError);

    // Two pieces now share cell (0, 0). The single lookup stops at the inactive rook and yields
    // nothing, while the list skips it and gives the knight; once the rook is destroyed the knight
    // is the first match.
    knight.SetCell(rook.Cell());
    rook.object().SetActive(false);
    EXPECT_EQ(world.GetPiece(0, 0, false), nullptr) << "the first match decides";
    EXPECT_THAT(world.GetPieces(CellAt(0, 0), false), ElementsAre(&knight));

    DestroyNow(&rook.object());
    EXPECT_EQ(world.GetPiece(0, 0, false), &knight);
}

TEST_F(BoardTree, RemovingNamesTheHolderAndRefusesStrangers)
{
    BoardPiece& knight = PieceAt(3, 0);
    const Board* holder = nullptr;
    // The listener sits on the world, but the board it is handed is the annex, which held the
    // knight.
    world.PieceRemoved.Add(nullptr, [&](Board& board, BoardPiece&) { holder = &board; });
    world.RemovePiece(&knight);
    EXPECT_EQ(holder, &annex);
    EXPECT_THAT(annex.Pieces(), IsEmpty());

    EXPECT_THAT([&] { world.RemovePiece(&PieceAt(5, 0)); },
                ThrowsMessage<ArgumentError>("The piece 'q5,0' is not contained in the board 'Board'"));
    EXPECT_THAT([&] { world.AddPiece(&PieceAt(0, 0)); },
                ThrowsMessage<ArgumentError>("The piece 'R0,0' is already contained in the board 'Board'"));
}

TEST_F(BoardTree, HidingSparesBoardsOfTheirOwnAndKeepsTheCells)
{
    // With the second flag false the arena stays shown, while the composite annex is hidden along
    // with the world.
    world.Show(false, false);
    EXPECT_THAT(world.GetPieces(true), ElementsAre(&PieceNamed("q5,0")));
    EXPECT_TRUE(world.ContainsCell(3, 0, false));
    world.Show(true, true, {&annex});
    EXPECT_FALSE(ObjectAt("Board/SubBoards/Annex/Layers").IsActiveSelf());
}

TEST_F(BoardTree, AFingerOnACellReachesItsBoardAndTwoQuickOnesCountAsDouble)
{
    std::vector<std::string> heard;
    arena.CellTouched.Add(
        nullptr, [&](Board& board, Vec3 at) { heard.push_back(fmt::format("touch {}", board.WorldToCell(at).x)); });
    arena.CellDoubleTouched.Add(nullptr, [&](Board&, Vec3) { heard.emplace_back("double"); });
    const Vec2 pixel(Camera::Main()->WorldToScreen(CentreOf(4, 0)));
    for (int tap = 0; tap < 2; ++tap) {
        GetInput().FeedTouchDown(0, pixel);
        GetInput().FeedTouchUp(0, pixel);
        RunFrames(2);
    }
    // The second tap reports an ordinary touch first and then the double, so a listener to both
    // events hears it twice.
    EXPECT_THAT(heard, ElementsAre("touch 4", "touch 4", "double"));
}

TEST_F(BoardTree, RefreshingRecordsOnlyWhatChanged)
{
    ChangeList changes;
    world.RefreshHierarchy(true, &changes);
    EXPECT_THAT(changes, IsEmpty());

    BoardPiece& rook = PieceAt(0, 0);
    rook.transform().SetPosition(CentreOf(1, 0));
    arena.object().SetParent(&annex.object());
    // The arena now hangs directly under the annex; refreshing moves it below the annex's
    // SubBoards object. This call records the arena, and the world's call adds the rook, whose
    // cell is read anew from its position, and then the world.
    arena.RefreshHierarchy(true, &changes);
    world.RefreshHierarchy(true, &changes);
    EXPECT_THAT(changes, ElementsAre(&arena, &rook, &world));
    EXPECT_EQ(rook.Cell(), CellAt(1, 0));
    EXPECT_THAT(world.SubBoards(), ElementsAre(&annex));
    EXPECT_EQ(&ObjectAt("Board/SubBoards/Annex/SubBoards/Arena"), &arena.object());
}

using BoardModel = BoardTest;

TEST_F(BoardModel, EnumeratesEveryCellWhateverItsSize)
{
    for (int size = 1; size <= 7; ++size) {
        const Board& board = LoadBoard({.map = std::vector(size, std::string(size, '.')), .origin = {-2, -3}});
        const auto centres = board.GetCellCenteredPositions();
        ASSERT_EQ(std::ssize(centres), size * size);
        // The last cell is the origin plus size minus 1: for size 7, -2 + 6 = 4 and -3 + 6 = 3.
        EXPECT_EQ(centres.back(), CentreOf(size - 3, size - 4));
        EXPECT_EQ(board.GetCellPositions(Bounds::FromMinMax({-2, -3, 0}, {-1, -2, 0})).size(), 1U);
    }
}

TEST_F(BoardModel, ACellBoxIsReadFromTheCellInItsMiddle)
{
    const Board& board = LoadBoard({.map = std::vector(4, std::string(4, '.'))});
    // Around (1, 1), the box takes one column and one row more on the lower side, so the board's corner is in it.
    const BoundsInt around{{1, 1, 0}, {2, 2, 0}};
    EXPECT_THAT(board.GetCells(around), ElementsAre(CellAt(0, 0), CellAt(0, 1), CellAt(1, 0), CellAt(1, 1)));
    EXPECT_EQ(board.GetCellPositions(around).back(), Vec3(1, 1, 0));
    EXPECT_EQ(board.GetCellCenteredPositions(around).back(), CentreOf(1, 1));
    EXPECT_EQ(board.GetCells(BoundsIntUtils::From(*board.Grid(), board.Navigation()->WorldBounds())), board.GetCells());
}

TEST_F(BoardModel, FellowsJoinAGroupOnce)
{
    const auto tagged = [](const char* tags) {
        return fmt::format("components: {{ BoardPiece: {{ fellows: {} }} }}", tags);
    };
    const Board& board =
        LoadBoard({.map = {"xyz"}, .legend = {{'x', tagged("[a]")}, {'y', tagged("[b, a]")}, {'z', tagged("[c]")}}});
    PieceList group{&PieceAt(1, 0)};
    // The piece at column 1 carries the tag a too, but it is in the group already and is not added
    // again.
    board.GetFellows(group, false, {"a"});
    EXPECT_THAT(group, ElementsAre(&PieceAt(1, 0), &PieceAt(0, 0)));
}

TEST_F(BoardModel, ABoardWithoutCellsSaysSo)
{
    LoadScene("objects: [{ name: Bare, components: { Grid: {}, Board: {} }, children: [{ name: SubBoards }] }]");
    // Loading goes through without cells; the board reports the lack as an error, checked here by
    // part of its text.
    EXPECT_TRUE(TakeError("collider in board with name 'Test/Bare'"));
}

}  // namespace
}  // namespace VEXO::Castellune
