/*
 * Checks the tray of chess pieces on the play screen: which entries show, how they animate, and
 * how presses and drags reach the controllers attached to it. Entries are found by piece id, and
 * their state is set directly while pointer events go through the event system. A recorder stands
 * in as a controller to note the order of events, and the last test attaches the controller that
 * switches the hero.
 */
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "engine/animation/Animator.h"
#include "support/PlayScreenTest.h"
#include "ui/counters/CounterView.h"
#include "ui/tray/ChessPieceMenuSwitchController.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;

constexpr Vec2 OverTheBoard{800.0F, 400.0F};

struct Recorder final : IChessPieceMenuViewController {
    void OnPointerDown(ChessPieceView& entry, Vec3) override { heard.push_back("down " + entry.PieceID()); }
    void OnBeginDrag(ChessPieceView&, Vec3) override { heard.emplace_back("begin"); }
    void OnEndDrag(ChessPieceView&, Vec3) override { heard.emplace_back("end"); }
    // Left out of the list, so the expectations don't depend on how many moves a drag consists of.
    void OnDrag(ChessPieceView&, Vec3) override {}

    std::vector<std::string> heard;
};

class TrayTest : public PlayScreenTest {
protected:
    // The body of this destructor runs before the recorder and the base class are destroyed, so
    // the tray lets go of the recorder while both still exist.
    ~TrayTest() override { Tray().RemoveAllControllers(); }

    ChessPieceMenuView& Tray() { return Get<ChessPieceMenuView>("PlayScreen/Hud/Tray"); }
    // Only for ids that the tray knows: an unknown one such as "x" gives null, which must not be
    // dereferenced.
    ChessPieceView& Entry(std::string_view id) { return *Tray().GetChessPieceView(id); }
    float ScaleOf(std::string_view id) { return Entry(id).Root()->LocalScale().x; }
    Vec2 PointOf(std::string_view id) { return GetEventSystem().FindTapPoint(Entry(id).Root()->object()).value(); }
    CounterView& CounterOf(std::string_view id)
    {
        return *Entry(id).GetComponentInChildren<CounterView>(Search::IncludeInactive);
    }

    Recorder recorder;
};

TEST_F(TrayTest, StartsWithThePiecesOwned)
{
    EXPECT_TRUE(Tray().IsOnlyVisible(Entry("p")));
    EXPECT_EQ(CounterOf("p").Count(), 1);
    EXPECT_FALSE(Entry("r").Visible());
    EXPECT_EQ(Tray().GetChessPieceView("x"), nullptr);
}

TEST_F(TrayTest, AHiddenEntryIsWhereItsFigureWillStand)
{
    // A hidden entry has its layout forced before its position is read; the figure must later come
    // to rest at that very point.
    Entry("q").ForceLayout();
    const Vec3 target = Entry("q").transform().Position();
    EXPECT_GT(target.x, Entry("p").transform().Position().x + 1.0F);

    Entry("q").SetState(true, 1, true);
    RunSeconds(2.0F);
    EXPECT_LT(glm::distance(Entry("q").Root()->Position(), target), 0.01F);
    EXPECT_FALSE(Tray().IsOnlyVisible(Entry("q")));
}

TEST_F(TrayTest, AnInterruptedAnimationIsCompletedByTheNext)
{
    Entry("r").SetState(true, 1, true);
    // Two frames leave the first animation under way when the next begins. The result must be full
    // scale with the newer count, not a scale caught halfway.
    RunFrames(2);
    Entry("r").SetState(true, 2, true);
    RunSeconds(2.0F);
    EXPECT_FLOAT_EQ(ScaleOf("r"), 1.0F);
    EXPECT_EQ(CounterOf("r").Count(), 2);

    Entry("r").SetState(false, 0, true);
    RunFrames(2);
    Entry("r").SetVisible(false, true);
    RunSeconds(2.0F);
    EXPECT_FALSE(Entry("r").Root()->object().IsActiveSelf());
    // Hiding keeps the last amount: it stays 2 although SetState was given 0.
    EXPECT_EQ(Entry("r").Amount(), 2);
}

TEST_F(TrayTest, ABattleShrinksTheOwnedEntriesAndBringsOnlyThoseBack)
{
    StartRoutine(Tray().ShowActivePieces(false));
    RunSeconds(1.0F);
    // The shrunken entry still counts as visible, but no longer offers a point to tap.
    EXPECT_TRUE(Entry("p").Visible());
    EXPECT_FALSE(GetEventSystem().FindTapPoint(Entry("p").Root()->object()));

    StartRoutine(Tray().ShowActivePieces(true));
    RunSeconds(1.0F);
    EXPECT_FLOAT_EQ(ScaleOf("p"), 1.0F);
    EXPECT_FLOAT_EQ(ScaleOf("r"), 0.0F);
}

TEST_F(TrayTest, ADragCountsOnlyOnceItHasLeftTheEntry)
{
    Tray().AddController(recorder);
    // Adding the same controller twice has no further effect, as each event is heard once below.
    Tray().AddController(recorder);
    const Vec2 entry = PointOf("p");
    Press(entry);
    // A move of 30 still ends on the entry, so only the press is heard. The second drag goes on
    // over the board and adds "begin" and "end" to the same list.
    MoveTo(entry + Vec2(30.0F, 0.0F));
    Release(entry + Vec2(30.0F, 0.0F));
    RunFrames();
    EXPECT_THAT(recorder.heard, ElementsAre("down p"));

    Press(entry);
    MoveTo(entry + Vec2(30.0F, 0.0F));
    MoveTo(OverTheBoard);
    Release(OverTheBoard);
    EXPECT_THAT(recorder.heard, ElementsAre("down p", "down p", "begin", "end"));
}

TEST_F(TrayTest, ASecondFingerLeavesNoDraggedPieceBehind)
{
    const auto dragged = [this] { return ObjectAt("PlayScreen").GetComponentsInChildren<BoardPiece>().size(); };
    const Vec2 entry = PointOf("p");
    Press(entry);
    MoveTo(OverTheBoard);
    EXPECT_EQ(dragged(), 1U);

    // Pointer 1 presses and releases the entry while the first pointer still drags. The release of
    // the first must nevertheless remove the dragged piece.
    Press(entry, 1);
    Release(entry, 1);
    Release(OverTheBoard);
    EXPECT_EQ(dragged(), 0U);
}

TEST_F(TrayTest, APressSwitchesTheHeroOnlyWhileTheControllerIsEnabled)
{
    LoadScene(
        "objects: [{ name: Hero, components: { BoardPiece: {}, BoardPieceSwitcher: { config: hero/kinds/All } } }]",
        "Board");
    auto& hero = Get<BoardPiece>("Hero");
    auto& switcher = Get<BoardPieceSwitcher>("Hero");
    const auto isHappy = [&hero] { return hero.GetComponentInChildren<Animator>()->GetBool("Happy"); };
    switcher.SetCurrentPiece(&hero, true);
    // Shown without animation, so the entry can be tapped after the next frames.
    Entry("r").SetState(true, 1, false);
    RunFrames();
    {
        // The block limits the life of the controller. It starts disabled, so the first tap
        // changes nothing.
        ChessPieceMenuSwitchController controller(&switcher, &Tray());
        TapAt(PointOf("r"));
        EXPECT_EQ(hero.PieceName(), "p");

        controller.Enable(true);
        TapAt(PointOf("r"));
        EXPECT_EQ(hero.PieceName(), "r");
        RunSeconds(0.7F);
        // The hero is already this piece, so the second tap keeps the kind, and the hero is happy
        // afterwards.
        TapAt(PointOf("r"));
        RunSeconds(0.7F);
        EXPECT_TRUE(isHappy());
    }
    // With the controller destroyed, a tap on another entry no longer reaches the hero.
    TapAt(PointOf("p"));
    EXPECT_EQ(hero.PieceName(), "r");
    RunSeconds(0.5F);
    EXPECT_FALSE(isHappy());
}

}  // namespace
}  // namespace VEXO::Castellune
