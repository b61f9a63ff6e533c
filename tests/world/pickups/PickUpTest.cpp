/*
 * Follows items from the board into the inventory, onto the counters and into the save, and back
 * out again when they are paid. Held reads the inventory and Shown reads the counter on screen;
 * the two differ while an animation runs, and much of what is tested is that gap. The tests move
 * the hero or start the item system's routines directly, look at the state in mid-animation, and
 * then let the remaining time run, so the order of moves, waits and checks matters.
 */
#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Button.h"
#include "support/ItemTest.h"
#include "ui/cards/CardView.h"
#include "ui/inventory/InventoryMenuView.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemAnimator.h"
#include "world/pickups/BoardPieceItemSpawner.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {
namespace {

class FailingAnimator final : public BoardPieceItemAnimator {
public:
    static void Describe(TypeBuilder<FailingAnimator>& type) { type.Base<BoardPieceItemAnimator>(); }

    // Lasts long enough for a test to look at the waiting system, and then ends by an exception
    // instead of a normal return.
    Routine PickUp(Handle<BoardPieceItem>) override
    {
        co_await Seconds(2.0F);
        throw Error("broken animation");
    }
};

class PickUpTest : public ItemTest {
protected:
    void Settle()
    {
        // Fails the test if the picking never ends. The extra second lets what follows a pick-up
        // finish before the caller checks counters and leftovers.
        EXPECT_TRUE(RunUntil([this] { return !ItemSystem().IsPickingItem(); }));
        RunSeconds(1.0F);
    }
    int ItemsOnBoard() { return static_cast<int>(board->GetComponentsInChildren<BoardPieceItem>().size()); }
};

TEST_F(PickUpTest, CoinsAreCountedAsTheHeroPassesAndShownWhenTheyBurst)
{
    Play({.map = {"Rc.c."}, .legend = {{'c', "template: items/Coin"}}});
    StartRoutine(Move(4, 0));
    ASSERT_TRUE(RunUntil([&] { return Held("Coin") == 1; }));
    // The coins lie on columns 1 and 3. The first is already held while the hero is still on the
    // way to column 4, but the counter stays at 0 until the animation gets there.
    EXPECT_LT(hero->WorldPosition().x, 2.5F);
    EXPECT_EQ(Shown("CoinCounter"), 0);
    EXPECT_TRUE(ItemSystem().IsPickingItem());

    Settle();
    EXPECT_EQ(Shown("CoinCounter"), 2);
    EXPECT_EQ(ItemsOnBoard(), 0);
    // The hero is the one piece left, so the coins have left the board's own list as well as its
    // objects.
    EXPECT_EQ(board->Pieces().size(), 1U);
    // Walks back over the emptied cells, which must not count the coins again.
    MoveTo(0, 0);
    EXPECT_EQ(Held("Coin"), 2);
}

TEST_F(PickUpTest, ACoinSavedDuringItsAnimationIsGoneAfterACrash)
{
    Play({.map = {"Rab"}, .legend = {{'a', Placed("Taken", "items/Coin")}, {'b', Placed("Left", "items/Coin")}}});
    MoveTo(1, 0);
    // The object is still active, which proves that the save is made during the animation and not
    // after it.
    ASSERT_TRUE(PieceNamed("Taken").object().IsActiveSelf());
    SaveNow();

    CrashAndPlayAgain();
    EXPECT_FALSE(PieceNamed("Taken").object().IsActiveSelf());
    EXPECT_FALSE(board->ContainsPiece(&PieceNamed("Taken")));
    EXPECT_TRUE(PieceNamed("Left").object().IsActiveSelf());
}

TEST_F(PickUpTest, FlyingCopiesMakeTheirOwnSoundAndLeaveNothingBehind)
{
    Play({.map = {"Rksw"},
          .legend = {
              {'k', Placed("Key", "items/Key")}, {'s', "template: items/Shell"}, {'w', "template: items/Crown"}}});
    MoveTo(3, 0);
    // One flying copy each for the key, the shell and the crown hangs below the camera. The crown
    // is not on its counter yet, as its copy is still under way.
    EXPECT_EQ(Camera::Main()->object().ChildCount(), 3);
    EXPECT_EQ(Shown("CrownCounter"), 0);
    RunSeconds(3.0F);

    EXPECT_EQ(Heard("KeyFound"), 1);
    EXPECT_EQ(Heard("Collect"), 1);
    EXPECT_EQ(Shown("CrownCounter"), 1);
    EXPECT_EQ(Camera::Main()->object().ChildCount(), 0);
}

TEST_F(PickUpTest, CardsCrossedInOneSlideAreShownOneAfterTheOther)
{
    const auto card = [](const std::string& name) {
        return "template: items/Card, components: { BoardPieceItem: { item: inventory/items/" + name + " } }";
    };
    Play({.map = {"Rab."}, .legend = {{'a', card("Card_King")}, {'b', card("Card_Rook")}}});
    const auto& view = Get<CardView>("PlayScreen/NewCard");
    MoveTo(3, 0);
    for (const char* name : {"Card_King", "Card_Rook"}) {
        // Nobody clicks for five seconds, and the view must still be open with the pick-up
        // unfinished. The click on the button then makes way for the second card.
        RunSeconds(5.0F);
        EXPECT_TRUE(view.object().IsActiveSelf());
        EXPECT_EQ(view.Body(), ItemNamed(name)->Body()) << name;
        EXPECT_TRUE(ItemSystem().IsPickingItem());
        Get<Button>("PlayScreen/NewCard/AcknowledgeButton").onClick.Raise();
    }
    Settle();
    EXPECT_FALSE(view.object().IsActiveSelf());
}

TEST_F(PickUpTest, ARefusedItemIsLoggedAndThePickUpGoesOn)
{
    Play({.map = {"Rk"}, .legend = {{'k', "name: Spare, template: items/Key"}}});
    // Fills the inventory to the key's limit, so the one lying on the board is one too many.
    Give("Key", ItemNamed("Key")->Multiplicity());
    MoveTo(1, 0);
    Settle();
    EXPECT_TRUE(TakeError("Inventory Exception by Test/Board/Layers/Pieces/Spare: "));
    EXPECT_TRUE(TakeError("exceeding multiplicity"));
    // The refused key leaves the board all the same, because the error is logged and does not stop
    // the pick-up.
    EXPECT_EQ(ItemsOnBoard(), 0);
}

TEST_F(PickUpTest, ASynchronousAnimationHoldsTheOpponentsUntilItEndsEvenByFailing)
{
    Register<FailingAnimator>("FailingAnimator");
    WriteContent("test/Failing.yaml", "components: { FailingAnimator: { synchronous: true } }");
    Play({.map = {"Rck"}, .legend = {{'c', "template: items/Coin"}, {'k', "name: Key, template: items/Key"}}});
    const auto failing = GetResources().Load<BoardPieceItemAnimator>("test/Failing");
    // Started by hand, since the key lies on column 2 and the hero goes no further than column 1.
    ItemSystem().Start(
        ItemSystem().PickUpAdvanced(PieceNamed("Key").GetComponent<BoardPieceItem>(), &Instantiate(failing)));

    MoveTo(1, 0);
    RunSeconds(1.0F);
    // The coin is already on the counter by now, so what keeps the system busy is the failing
    // animation, which needs two seconds.
    ASSERT_EQ(Shown("CoinCounter"), 1);
    EXPECT_TRUE(ItemSystem().IsPickingItem());
    Settle();
    EXPECT_TRUE(TakeError("broken animation"));
}

TEST_F(PickUpTest, TheInventoryIsUnlockedEvenWhenAnOutfitsCelebrationIsCutShort)
{
    Play({.map = {"Ro"}, .legend = {{'o', "template: items/OutfitWizard"}}});
    const auto& menu = Get<InventoryMenuView>("PlayScreen/Inventory");
    MoveTo(1, 0);
    ASSERT_TRUE(RunUntil([&] { return menu.Visible(); }));
    EXPECT_FALSE(menu.Interactable());

    // Switching the object off cuts the celebration short, so the menu must be unlocked without
    // the routine reaching its normal end.
    ObjectAt("ItemSystem").SetActive(false);
    RunFrames();
    EXPECT_TRUE(menu.Interactable());
    EXPECT_FALSE(ItemSystem().IsPickingItem());
}

TEST_F(PickUpTest, AnEatenEnemyGivesItsItemAndThenItsFallBack)
{
    Play({.map = {"Re"}, .legend = {{'e', R"(name: Enemy, template: test/Pawn, components: { BoardPieceItemSpawner: {
        item: inventory/items/Key, itemFallingBack: inventory/items/Coin, itemFallingBackSpawnMultiplicity: 2 } })"}}});
    // The same enemy is eaten four times. The first time gives the key, the next two give a coin
    // each, and the fourth gives nothing, as the fallback may be spawned twice.
    for (const int coins : {0, 1, 2, 2}) {
        Finish(PieceNamed("Enemy").OnEaten(hero, board));
        EXPECT_EQ(Held("Key"), 1);
        EXPECT_EQ(Held("Coin"), coins);
        RunSeconds(3.0F);
    }
    EXPECT_TRUE(board->GetComponentsInChildren<BoardPieceItem>(Search::IncludeInactive).empty());
}

TEST_F(PickUpTest, ASpawnedItemIsTheOneAskedFor)
{
    Play({.map = {"R.."}});
    const BoardPieceItem& card = ItemSystem().Spawn(*ItemNamed("Card_Rook"), *board, CellAt(2, 0));
    EXPECT_EQ(card.GetItem(), ItemNamed("Card_Rook"));
    EXPECT_EQ(card.GetBoardPiece()->Cell(), CellAt(2, 0));
    EXPECT_EQ(card.transform().Position(), CentreOf(2, 0));
    // An item that cannot be spawned on the board throws, so the caller never gets a reference to
    // nothing.
    EXPECT_THROW(ItemSystem().Spawn(*ItemNamed("Piece_Rook"), *board, CellAt(1, 0)), MissingReferenceError);
}

TEST_F(PickUpTest, EveryWayOfSpawningAddsItsAmountAndCleansUp)
{
    Play({.map = {"R.."}});
    const Asset<Item> coin = ItemNamed("Coin");
    // The four overloads take two cells, a position, a position with a vector, and the same with
    // an amount. Together they add 1 + 1 + 1 + 3 = 6 coins, with one sound for each coin.
    Finish(ItemSystem().SpawnAndPickUp(coin, board, CellAt(1, 0), CellAt(2, 0), true, true));
    Finish(ItemSystem().SpawnAndPickUp(coin, board, CentreOf(1, 0), true, true));
    Finish(ItemSystem().SpawnAndPickUp(coin, board, CentreOf(1, 0), Vec3(0.5F), true, true));
    Finish(ItemSystem().SpawnAndPickUp(coin, board, CentreOf(1, 0), Vec3(0.5F), 3, true, true));
    EXPECT_EQ(Shown("CoinCounter"), 6);
    EXPECT_EQ(Heard("Coin"), 6);
    // Inactive objects are searched too, so items that were merely hidden would be found.
    EXPECT_TRUE(board->GetComponentsInChildren<BoardPieceItem>(Search::IncludeInactive).empty());
}

TEST_F(PickUpTest, PaidCoinsLeaveTheCounterOneByOne)
{
    Play({.map = {"R."}});
    Give("Coin", 10);
    const Task payment =
        StartRoutine(ItemSystem().SpawnAndPay(ItemNamed("Coin"), board, CellAt(1, 0), 3, 1, true, true));
    // The inventory pays the whole price at once, 10 - 3 = 7, while the counter goes down by one
    // coin every 0.4 seconds.
    EXPECT_EQ(Held("Coin"), 7);
    for (const int shown : {9, 8, 7}) {
        EXPECT_EQ(Shown("CoinCounter"), shown);
        RunSeconds(0.4F);
    }
    EXPECT_TRUE(payment.IsRunning());
    // The loop has used 1.2 seconds and the payment is still running; it must end within 2 seconds
    // in all.
    RunSeconds(0.8F);
    EXPECT_FALSE(payment.IsRunning());
    EXPECT_EQ(Heard("Pay"), 1);
    EXPECT_EQ(ItemsOnBoard(), 0);
}

TEST_F(PickUpTest, CrownsAreKeptAndNobodyPaysMoreThanIsHeld)
{
    Play({.map = {"R."}});
    Give("Crown", 4);
    // Two of four crowns can be paid, yet none is taken. The second call asks for five, which is
    // refused with an error and leaves both the inventory and the counter as they were.
    Finish(ItemSystem().SpawnAndPay(ItemNamed("Crown"), board, CellAt(1, 0), 2, 1, true, true));
    Finish(ItemSystem().SpawnAndPay(ItemNamed("Crown"), board, CellAt(1, 0), 5, 1, true, true));
    EXPECT_TRUE(TakeError("Impossible to pay 5 Crown items. You only have 4"));
    EXPECT_EQ(Held("Crown"), 4);
    EXPECT_EQ(Shown("CrownCounter"), 4);
}

}  // namespace
}  // namespace VEXO::Castellune
