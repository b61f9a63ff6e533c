/*
 * Plays traders such as doors, gates, jails and shops from the hero's first approach to the state
 * after a restart. A trade is tried when the hero arrives on the spot: the payments are checked
 * together and taken, then the animation runs, and the door opens or the goods are handed over.
 * The tests stop at points along this path to compare the inventory, the bubble, the seller and
 * the board. Others write a save by hand, crash and play again, to check that what has been paid
 * for is not charged a second time.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/Yaml.h"
#include "engine/objects/Instantiate.h"
#include "engine/storage/Preferences.h"
#include "guidance/beacons/BoardTraderBeaconGroupGoal.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/Save.h"
#include "support/ItemTest.h"
#include "ui/tray/ChessPieceView.h"
#include "world/trading/BoardJail.h"
#include "world/trading/BoardShop.h"
#include "world/trading/BoardTradingSpot.h"

namespace VEXO::Castellune {
namespace {

/// The trader stands on (0, 5) and its spot on (0, 4); the hero starts out of its reach.
class TradingTest : public ItemTest {
protected:
    // The extra components are laid over those of the template, so a test can change a few fields,
    // such as tradeMultiplicity, and keep the rest.
    void PlayWith(const std::string& templatePath, const std::string& components = {})
    {
        Play({.map = {"T.", "..", "..", "..", "..", "R."},
              .legend = {{'T', Placed("Trader", templatePath, components)}}});
    }
    template <class T = BoardTrader>
    T& Trader()
    {
        // Inactive objects are included because the bubble is hidden until the hero comes near.
        return *Handle(PieceNamed("Trader").GetComponentInChildren<T>(Search::IncludeInactive));
    }
    BoardTradingBubbleView& Bubble() { return Trader<BoardTradingBubbleView>(); }
    std::string_view SellerState() { return ObjectBelow("Body/Seller").GetComponent<Animator>()->CurrentState().name; }
    SceneObject& ObjectBelow(const char* path) { return *Handle(PieceNamed("Trader").object().Find(path)); }

    void StepOnSpot() { MoveTo(0, 4); }
    // The cell beside the spot. A trade is tried on arrival, so a second one needs a step off
    // first.
    void StepOff() { MoveTo(1, 4); }
};

TEST_F(TradingTest, ATradeNeedsEveryPaymentCoveredTogether)
{
    // The hero has 5 coins and nothing else. Two payments of 3 coins each would pass one by one
    // but need 6 together. A crown that would not be taken away must still be held.
    const struct {
        const char* payments;
        bool satisfied;
    } cases[] = {
        {"", true},
        {"{ item: inventory/items/Coin, amount: 5 }", true},
        {"{ item: inventory/items/Coin, amount: 6 }", false},
        {"{ item: inventory/items/Coin, amount: 3 }, { item: inventory/items/Coin, amount: 3 }", false},
        {"{ item: inventory/items/Coin }, { item: inventory/items/Key }", false},
        {"{ item: inventory/items/Crown, removeFromInventory: false }", false},
    };
    Play({.map = {"R"}});
    Give("Coin", 5);
    for (const auto& c : cases) {
        auto& trader = SceneObject::Create("Trader", &board->object()).AddComponent<BoardTrader>();
        // Sets the trader's fields straight from the text, so no template and no hero on a spot
        // are needed.
        DecodeMembers(ParseYaml(fmt::format("payments: [{}]", c.payments), "case"), InstanceOf(trader));
        EXPECT_EQ(trader.AreTradeRequirementsSatisfied(), c.satisfied) << c.payments;
    }
}

TEST_F(TradingTest, TheBubbleShowsThePriceNearTheSpotAndShakesForTooFewCoins)
{
    PlayWith("trading/CoinDoor");
    Give("Coin", 2);
    EXPECT_FALSE(Bubble().object().IsActiveSelf());
    // One cell short of the spot is near enough for the bubble, which has grown to full size after
    // 0.6 seconds.
    MoveTo(0, 3);
    RunSeconds(0.6F);
    EXPECT_EQ(Bubble().transform().LocalScale().x, 1.0F);
    EXPECT_EQ(Bubble().Count(), 3);
    EXPECT_EQ(Bubble().GetSprite(), ItemNamed("Coin")->Body());

    StepOnSpot();
    // The hero has 2 coins of the 3 asked for, so the move ends with the bubble in mid-shake. The
    // failure is counted, nothing is taken and the door still blocks the way.
    EXPECT_NE(Bubble().transform().LocalPosition(), Vec3(0.0F));
    EXPECT_EQ(Trader().TradeFailureCount(), 1);
    EXPECT_EQ(Held("Coin"), 2);
    EXPECT_FALSE(PieceNamed("Trader").Walkable());

    Bubble().Show();
    EXPECT_EQ(Bubble().transform().LocalPosition(), Vec3(0.0F)) << "An interrupted shake ends at rest.";
    EXPECT_TRUE(Bubble().GetComponent<Animator>()->IsEnabled());
    // The cell (1, 4) still counts as near, so the bubble stays. The walk down to (1, 0) takes the
    // hero out of reach and hides it.
    StepOff();
    RunSeconds(0.6F);
    EXPECT_TRUE(Bubble().object().IsActiveSelf());
    MoveTo(1, 0);
    RunSeconds(0.6F);
    EXPECT_FALSE(Bubble().object().IsActiveSelf());
}

TEST_F(TradingTest, ADoorIsPaidAtOnceButOpensOnlyAfterItsAnimation)
{
    PlayWith("trading/CoinDoor");
    Give("Coin", 5);
    // Started without waiting, so that the steps of the trade can be seen: 5 - 3 = 2 coins are
    // left as soon as trading begins, the door still blocks when its sound plays, and it can be
    // walked through once the move has ended.
    const Task move = StartRoutine(Move(0, 4));
    ASSERT_TRUE(RunUntil([&] { return Trader().Trading(); }));
    EXPECT_EQ(Held("Coin"), 2);
    ASSERT_TRUE(RunUntil([&] { return Heard("Door") == 1; }));
    EXPECT_FALSE(PieceNamed("Trader").Walkable());
    ASSERT_TRUE(RunUntil([&] { return !move.IsRunning(); }));
    EXPECT_TRUE(PieceNamed("Trader").Walkable());
    EXPECT_EQ(Shown("CoinCounter"), 2);

    // Makes 2 + 5 = 7 coins, enough to pay again if the open door asked for it.
    Give("Coin", 5);
    StepOff();
    StepOnSpot();
    EXPECT_EQ(Held("Coin"), 7) << "An open door asks for nothing more.";
    EXPECT_EQ(ObjectBelow("Spot").transform().LocalScale().x, 0.0F);
}

TEST_F(TradingTest, ADoorsGoodsGrowBackToTheirOwnSizeEvenWhenCutShort)
{
    PlayWith("trading/CoinDoor",
             "BoardDoor: { tradeMultiplicity: 2, sellRoot: Body/Frame, sells: [{ item: inventory/items/Shell }] }");
    const Transform& goods = ObjectBelow("Body/Frame").transform();
    // Read before the trade, because the goods are hidden and then grow back to this size, which
    // need not be 1.
    const Vec3 ownSize = goods.LocalScale();
    Give("Coin", 3);
    const Task move = StartRoutine(Move(0, 4));
    ASSERT_TRUE(RunUntil([&] { return !goods.object().IsActiveSelf(); }));
    ASSERT_TRUE(RunUntil([&] { return goods.object().IsActiveSelf(); }));
    // Stops the routines while the goods are still growing. Their size must be put right without
    // the routine, and the hero's move must not wait for ever for a trade that was stopped.
    RunSeconds(0.3F);
    Trader().StopAllRoutines();
    RunFrames();
    EXPECT_EQ(goods.LocalScale(), ownSize);
    EXPECT_TRUE(RunUntil([&] { return !move.IsRunning(); }));
}

TEST_F(TradingTest, ACrownGateKeepsTheCrownsAndStaysOpen)
{
    PlayWith("trading/CrownGate");
    Give("Crown", 1);
    StepOnSpot();
    // The crown is needed to open the gate but is not taken.
    EXPECT_EQ(Held("Crown"), 1);
    SaveNow();

    CrashAndPlayAgain();
    // The open state comes back from the save with everything that belongs to it: the way is free,
    // and the spot and the lock are gone.
    EXPECT_TRUE(PieceNamed("Trader").Walkable());
    EXPECT_FALSE(ObjectBelow("Spot").IsActiveSelf());
    EXPECT_FALSE(ObjectBelow("Body/Lock").IsActiveSelf());
}

TEST_F(TradingTest, EachTradeAtAJailGivesOnePieceAndASpentJailLeavesTheBoard)
{
    // Two trades are allowed and two keys are given, so each visit turns one key into one rook.
    PlayWith("trading/jails/Rook", "BoardJail: { tradeMultiplicity: 2 }");
    Give("Key", 2);
    for (const int rooks : {1, 2}) {
        StepOnSpot();
        StepOff();
        EXPECT_EQ(Held("Piece_Rook"), rooks);
    }
    SaveNow();

    CrashAndPlayAgain();
    // The save was made after the last trade. Loading it must take the spent jail off the board
    // and hide its prisoner, instead of offering a third trade.
    EXPECT_FALSE(board->ContainsPiece(&PieceNamed("Trader")));
    EXPECT_FALSE(Trader<BoardJail>().Prisonner()->object().IsActiveSelf());
}

TEST_F(TradingTest, ASavedTradeCountOutOfRangeNeverLetsTheChildPayAgain)
{
    // An open trader counts as one trade whatever number was saved, so -2 and 2147483647 both
    // become 1 and nothing is paid: 5 + 1 = 6 are left. A trader that is not open starts again
    // from 0 and is paid once, which leaves 6 - 3 = 3 at the door and 6 - 5 = 1 at the shop.
    const struct {
        const char* trader;
        const char* fields;
        int count;
        int left;  // Of 5 coins and a key.
    } cases[] = {
        {"trading/CoinDoor", R"({"c":"BoardDoor","f":"TradeCount","d":"-2"})", 0, 3},
        {"trading/CoinDoor", R"({"c":"BoardDoor","f":"open","d":"True"},{"c":"BoardDoor","f":"TradeCount","d":"-2"})",
         1, 6},
        {"trading/CoinDoor",
         R"({"c":"BoardDoor","f":"open","d":"True"},{"c":"BoardDoor","f":"TradeCount","d":"2147483647"})", 1, 6},
        {"trading/jails/Rook", R"({"c":"BoardJail","f":"open","d":"True"},{"c":"BoardJail","f":"TradeCount","d":"-1"})",
         1, 6},
        {"trading/CrabShop", R"({"c":"BoardShop","f":"TradeCount","d":"-5"})", 0, 1},
    };
    for (const auto& c : cases) {
        PlayWith(c.trader);
        Save save;
        save.SetSaveEntityData("Trader", fmt::format(R"({{"fields":[{}]}})", c.fields));
        // Stored directly in the profile and written out before the crash, so that the next start
        // reads the prepared entry and not one made by the running game.
        GetScenes().Persistent().GetContainer().Resolve<ProfileManager>().CurrentProfile()->Store("save", save);
        GetPreferences().Save();
        CrashAndPlayAgain();
        // A count out of range is treated as damage: the entry is copied aside and reported, and
        // the game goes on with the corrected value.
        EXPECT_TRUE(TakeError("copied to Trader.damaged")) << c.fields;
        TakeError("copied to Trader/Spot.damaged");  // The previous case's, which may be of another trader.
        EXPECT_EQ(Trader().TradeCount(), c.count) << c.fields;
        Give("Coin", 5);
        Give("Key", 1);
        StepOnSpot();
        StepOff();
        EXPECT_EQ(Held("Coin") + Held("Key"), c.left) << c.fields << ": one trade, and only if unpaid";
        // Ends this game before the next case starts its own.
        Crash();
    }
}

TEST_F(TradingTest, WhatWasPaidOpensWhateverOfTheTradersOwnEntryIsDamaged)
{
    // Builds an entry that is complete as text, whatever its values are. The cases with text that
    // breaks off are written out by hand.
    const auto door = [](const char* type, const char* open, const char* count = "1") {
        return fmt::format(
            R"({{"fields":[{{"c":"{0}","f":"open","d":"{1}"}},{{"c":"{0}","f":"TradeCount","d":"{2}"}}]}})", type, open,
            count);
    };
    const struct {
        const char* trader;
        const char* type;
        std::string entry;
        // Tells whether the entry has to be copied aside as damaged. One that can be read but
        // contradicts the spot is corrected without a copy.
        bool kept;
    } cases[] = {
        {"trading/CoinDoor", "BoardDoor", R"({"fields":[{"c":"BoardDoor","f":"open","d":"Tr)", true},
        {"trading/CoinDoor", "BoardDoor", door("BoardDoor", "yes"), true},
        {"trading/CoinDoor", "BoardDoor", door("BoardDoor", "zero"), true},
        {"trading/CoinDoor", "BoardDoor", door("BoardDoor", "1e400"), true},
        {"trading/CoinDoor", "BoardDoor", door("BoardDoor", "False"), false},
        {"trading/CoinDoor", "BoardDoor", door("BoardDoor", "False", "0"), false},
        {"trading/jails/Rook", "BoardJail", R"({"fields":[{"c":"BoardJail","f":"open",)", true},
        {"trading/jails/Rook", "BoardJail", door("BoardJail", "False"), false},
        {"trading/CrabShop", "BoardShop", R"({"fields":[{"c":"BoardShop","f":"Trade)", true},
    };
    for (const auto& c : cases) {
        PlayWith(c.trader);
        Save save;
        save.SetSaveEntityData("Trader", c.entry);
        // The spot has an entry of its own, which is intact and says that one trade was paid. It
        // must win over the trader's entry, even where that one plainly says "False" and "0".
        save.SetSaveEntityData("Trader/Spot",
                               fmt::format(R"({{"fields":[{{"c":"{}","f":"TradeCount","d":"1"}}]}})", c.type));
        GetScenes().Persistent().GetContainer().Resolve<ProfileManager>().CurrentProfile()->Store("save", save);
        GetPreferences().Save();
        CrashAndPlayAgain();
        TakeError("copied to Trader/Spot.damaged");  // The previous case's, which may be of another trader.
        // Taken before the plain name, which is the beginning of this one and would match it as
        // well. The result is ignored because there need not be such a copy.
        TakeError("copied to Trader.damaged2");
        EXPECT_EQ(TakeError("copied to Trader.damaged"), c.kept) << c.entry;
        TakeError("does not fit");
        EXPECT_EQ(Trader().TradeCount(), 1) << c.entry;
        // A trader that is no BoardDoor skips the two checks for being open, but its spot must be
        // gone like the others.
        if (const auto* paid = dynamic_cast<const BoardDoor*>(&Trader())) {
            EXPECT_TRUE(paid->Open()) << c.entry;
            EXPECT_TRUE(PieceNamed("Trader").Walkable()) << c.entry;
        }
        EXPECT_FALSE(ObjectBelow("Spot").IsActiveSelf()) << c.entry;
        Give("Coin", 5);
        Give("Key", 1);
        StepOnSpot();
        StepOff();
        // The 5 coins and the key are untouched after another visit, so the trade counts as done.
        EXPECT_EQ(Held("Coin") + Held("Key"), 6) << c.entry << ": nothing is paid twice";
        Crash();
    }
}

TEST_F(TradingTest, LostPiecesComeBackForTheMinimumAndForEachOpenJail)
{
    // The first component grants one rook for the minimum and one for the open jail, 1 + 1 = 2,
    // while the shut jail adds nothing. The second lists a queen's jail together with a rook's,
    // which is reported as an error.
    Play(
        {.map = {"abc", "...", "R.x"},
         .legend = {{'a', "name: Open, template: trading/jails/Rook, components: { BoardJail: { open: true } }"},
                    {'b', "name: Shut, template: trading/jails/Rook"},
                    {'c', "name: Other, template: trading/jails/Queen"},
                    {'x',
                     "components: { RestorePieceLoss: { minPieceCountAtLevelStart: 1, jailDoors: [../Open, ../Shut] }, "
                     "RestorePieceLoss#2: { jailDoors: [../Other, ../Shut] } }"}}});
    EXPECT_TRUE(TakeError("Multiple piecess but of different types Piece_Queen Piece_Rook"));
    EXPECT_EQ(Held("Piece_Rook"), 2);
    const auto& entry = Get<ChessPieceView>("PlayScreen/Hud/Tray/RookEntry");
    EXPECT_EQ(entry.Amount(), 2);
    EXPECT_TRUE(entry.Visible());
}

TEST_F(TradingTest, ABeaconGoalIsMetExactlyWhileItsTraderCanBePaid)
{
    PlayWith("trading/KeyDoor", "BoardTraderBeaconGroupGoal: { trader: . }");
    const auto& goal = Trader<BoardTraderBeaconGroupGoal>();
    EXPECT_FALSE(goal.Accomplished());
    Give("Key", 2);
    EXPECT_TRUE(goal.Accomplished());
    StepOnSpot();
    // The goal follows the trader's present state: it is unmet again once the door has been paid,
    // and does not stay met.
    EXPECT_FALSE(goal.Accomplished());
}

TEST_F(TradingTest, ASellerGreetsRestocksAndSleepsWhenSoldOut)
{
    PlayWith("trading/CrabShop",
             "BoardShop: { tradeMultiplicity: 2, sells: [{ item: inventory/items/Shell, amount: 2 }] }");
    SceneObject& goods = ObjectBelow("Body/Goods");
    const Vec3 fullSize = goods.transform().LocalScale();
    EXPECT_EQ(goods.ChildCount(), 1);
    // The goods on show are a display copy without a BoardPiece, so they do not count as a piece
    // on the board.
    EXPECT_EQ(goods.GetComponentInChildren<BoardPiece>(), nullptr);

    MoveTo(0, 3);
    RunSeconds(1.5F);
    EXPECT_EQ(SellerState(), "Call");
    // The hero has no coins yet, so this visit shows how the seller reacts when nothing can be
    // bought.
    StepOnSpot();
    EXPECT_EQ(SellerState(), "Cheer");

    // Covers both trades at 5 coins each. The first is made on the next step onto the spot, after
    // which the goods grow back while the hero is away.
    Give("Coin", 10);
    StepOff();
    StepOnSpot();
    EXPECT_EQ(SellerState(), "Happy");
    MoveTo(0, 0);
    RunSeconds(1.0F);
    EXPECT_TRUE(goods.IsActiveSelf());
    EXPECT_EQ(goods.transform().LocalScale(), fullSize);

    StepOnSpot();
    RunSeconds(6.0F);
    // Two trades of 2 shells make 4, and 10 - 2 × 5 leaves no coins. With nothing left to sell,
    // the goods stay hidden.
    EXPECT_EQ(Held("Shell"), 4);
    EXPECT_EQ(Held("Coin"), 0);
    EXPECT_FALSE(goods.IsActiveSelf());
    // Leaves and comes near again, because it is on the approach that the seller would otherwise
    // call.
    MoveTo(0, 0);
    MoveTo(0, 3);
    EXPECT_EQ(SellerState(), "Sleep");
}

TEST_F(TradingTest, ASellerWithoutAMachineHopsOnTheSpot)
{
    PlayWith("trading/CrabShop", "BoardShop: { sellerAnimator: null, sellRoot: null }");
    const Transform& seller = ObjectBelow("Body/Seller").transform();
    const Vec3 rest = seller.LocalPosition();
    Trader().Start(Trader().TradeEnterSensor());
    RunSeconds(0.1F);
    EXPECT_GT(seller.LocalPosition().y, rest.y + 0.5F);
    // Started while the first hop is still in the air. The seller must come down to its real
    // resting place, not to the height at which the second hop began.
    Finish(Trader().TradeEnterSensor());
    EXPECT_EQ(seller.LocalPosition(), rest);
}

TEST_F(TradingTest, BubblesArePooledAndComeBackWhenTheirSpotGoes)
{
    Play({.map = {"TTTTTTTTTTT", "...........", "R.........."}, .legend = {{'T', "template: trading/KeyDoor"}}});
    SceneObject& pool = ObjectAt("TradingSpotSystem/Pool");
    // The eleven traders hold a bubble each, and nine spare ones are left in the pool.
    EXPECT_EQ(pool.ChildCount(), 9);

    DestroyNow(board->GetComponentInChildren<BoardTradingSpot>());
    EXPECT_EQ(pool.ChildCount(), 10);

    // Ten spots go with the board while the pool already has ten bubbles. The new trader takes one
    // and nine are left, not nineteen, so the pool does not grow beyond ten.
    DestroyNow(&board->object());
    Instantiate(GetResources().Load<SceneObject>("trading/KeyDoor"), &ObjectAt("Pieces"));
    EXPECT_EQ(pool.ChildCount(), 9);
}

}  // namespace
}  // namespace VEXO::Castellune
