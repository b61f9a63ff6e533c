/*
 * Checks what reaches the save record when the bag changes, and what comes back from it on a load
 * or after a simulated crash. The tests take two paths. One changes the live bag, crashes and
 * plays again, so that only what was already written can return. The other builds JSON records by
 * hand, stores them under the saver's id and loads that entity, which lets damaged, outdated or
 * out-of-range text be tried. Results are read from the bag, the log, the text kept aside under
 * Inventory.damaged and, in places, the views and the profile.
 */
#include "board/pieces/BoardPiecePlayer.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/platform/Device.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/CrownSaver.h"
#include "shell/saves/SaveSystem.h"
#include "support/ItemTest.h"
#include "ui/inventory/InventoryMenuView.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/inventory/InventorySaver.h"
#include "world/worlds/World.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {
namespace {

class InventorySavingTest : public ItemTest {
protected:
    InventorySavingTest()
    {
        // The hero stands at x 0 with one free cell at x 1; these are the two places that
        // ConfirmAMoveTo is given.
        Play({.map = {"R."},
              .legend = {{'R', "name: Hero, template: test/Rook, components: { BoardPiecePlayer: {} }"}}});
    }

    // Without x and y the record claims slot 0, 0, so two default records in one layer compete for
    // it. The doubled braces are fmt's escape for single ones: Record("Coin", 2) gives {"item":
    // "Coin", "amount": 2, "position": {"x": 0, "y": 0}}.
    static std::string Record(const std::string& item, int amount, int x = 0, int y = 0)
    {
        return fmt::format(R"({{"item": "{}", "amount": {}, "position": {{"x": {}, "y": {}}}}})", item, amount, x, y);
    }
    /// Loads the records as a save system does.
    void Restore(const std::vector<std::string>& records)
    {
        auto& saver = Get<InventorySaver>("InventorySystem");
        auto& saves = Get<SaveSystem>("SaveSystem");
        // Replaces the stored text of the saver, so an item held before but absent from the
        // records must have no amount left after the load. The records are joined unchecked, which
        // lets a test pass malformed entries.
        saves.Record().SetSaveEntityData(saver.SaveGuid(), fmt::format(R"({{"items": [{}]}})", Join(records, ",")));
        saves.LoadEntity(saver);
    }
    // Counts log lines over the whole test, so compare it with the total expected so far and not
    // with the saves since the last check.
    int Autosaves() const { return CountLogged("saveSystem.Save() took"); }
    void ConfirmAMoveTo(int x) { hero->GetComponent<BoardPiecePlayer>()->SetValidatedPosition(CentreOf(x, 0)); }
};

TEST_F(InventorySavingTest, EveryChangeSurvivesACrashEvenTwoInOneFrame)
{
    // The queen takes slot 0, 0 first, which puts the rook at 1, 0. The test can then tell that
    // the slot was saved along with the amount.
    Give("Card_Queen", 1);
    Bag().AddItem(ItemNamed("Card_Rook"), 1);
    Bag().AddItem(ItemNamed("Crown"), 2);
    RunFrames();

    CrashAndPlayAgain();
    EXPECT_EQ(Bag().GetItemSlot(ItemNamed("Card_Rook")), Vec2i(1, 0));
    EXPECT_EQ(Shown("CrownCounter"), 2);
    // The crown count is also written to the selected profile under its own key, apart from the
    // inventory record, and must survive the same crash.
    const Profile& profile = *GetScenes().Persistent().GetContainer().Resolve<ProfileManager>().SelectedProfile();
    EXPECT_EQ(profile.Read<CrownSaver::CrownDataHolder>("crownCount").count, 2);
}

/// In the frame's own course, after the autosave has had its turn in it.
Routine AddBothInTheNextFrame(Handle<Inventory> bag, Handle<Item> first, Handle<Item> second)
{
    // This is the only suspension, so both adds below run in one go within the same frame.
    co_await NextFrame{};
    bag->AddItem(first, 1);
    bag->AddItem(second, 1);
}

TEST_F(InventorySavingTest, TwoChangesInOneFrameAreBothKeptByACrashRightAfterIt)
{
    StartRoutine(AddBothInTheNextFrame(&Bag(), ItemNamed("Card_Rook"), ItemNamed("Card_Queen")));
    // The crash follows directly, so a second change that was left for some later save would be
    // lost here.
    RunFrames();

    CrashAndPlayAgain();
    EXPECT_EQ(Held("Card_Rook"), 1);
    EXPECT_EQ(Held("Card_Queen"), 1);
}

TEST_F(InventorySavingTest, ACardThatWentIsNotHeldAgainAfterAnyLoad)
{
    Give("Card_Rook", 1);
    Bag().RemoveItem(ItemNamed("Card_Rook"), 1);
    // No frame is run between the removal and this read, so the text must have been written in the
    // course of RemoveItem itself.
    const std::string& saved =
        Get<SaveSystem>("SaveSystem").Record().GetSaveEntityData(Get<InventorySaver>("InventorySystem").SaveGuid());
    EXPECT_THAT(saved, testing::Not(testing::HasSubstr("Card_Rook"))) << "the save made as its amount fell to 0";
    CrashAndPlayAgain();
    EXPECT_EQ(Held("Card_Rook"), 0) << "after a crash in the frame in which it went";

    // A save written before holds such entries; one that lacks a card leaves it at 0 after the amounts are cleared.
    Give("Card_Queen", 1);
    // The queen is in the bag but not in the records, while the rook and the shell are recorded at
    // 0. All three must end without an entry; the coin, also recorded at 0, keeps its own.
    Restore({Record("Card_Rook", 0, 1, 0), Record("Shell", 0), Record("Coin", 0)});
    for (const char* gone : {"Card_Rook", "Shell", "Card_Queen"}) {
        EXPECT_FALSE(Bag().ContainsItem(ItemNamed(gone))) << gone;
    }
    EXPECT_TRUE(Bag().ContainsItem(ItemNamed("Coin"))) << "a coin may rest at 0";
}

TEST_F(InventorySavingTest, ARecordThatCannotBeRestoredCostsNoOther)
{
    // An item listed as deleted is known to have gone, so no error is looked for below, unlike
    // Unicorn, which the database has never held.
    GetResources().Load<ItemDataBase>("inventory/ItemDataBase")->DeletedItems().push_back("Retired");
    Bag().RemoveLayer("Collectables");
    // King and rook both claim 0, 0. The king comes first and gets it, and the rook must move. It
    // lands at 2, 0 and not at the nearer 1, 0, because the pawn has a right to that slot although
    // its record comes later.
    Restore({Record("Unicorn", 1), Record("Retired", 1), Record("Key", 1), Record("Card_King", 1),
             Record("Card_Rook", 1), Record("Card_Pawn", 1, 1, 0), Record("Coin", 12)});

    EXPECT_TRUE(TakeError("The item Unicorn does not longer exist in the item data base"));
    EXPECT_TRUE(TakeError("No layers support CollectableItemType"));
    EXPECT_TRUE(TakeError("copied to Inventory.damaged")) << "the unknown item's text is kept";
    EXPECT_EQ(Bag().GetItemSlot(ItemNamed("Card_Pawn")), Vec2i(1, 0));
    EXPECT_EQ(Bag().GetItemSlot(ItemNamed("Card_Rook")), Vec2i(2, 0)) << "Its own slot was taken.";
    EXPECT_EQ(Held("Coin"), 12);
}

TEST_F(InventorySavingTest, AnEntryThatCannotBeReadCostsNoOtherAndIsKeptAside)
{
    // Three kinds of unreadable entry stand between good ones: an amount too large for an int, a
    // word as amount and a word as position.
    const std::vector<std::string> records = {
        Record("Coin", 2), R"({"item": "Crown", "amount": 10000000000000000000000000})", Record("Card_Rook", 1, 1, 0),
        R"({"item": "Key", "amount": "many"})", R"({"item": "Shell", "amount": 1, "position": "here"})"};
    Restore(records);

    for (const char* unread : {"Crown", "Key", "Shell"}) {
        // The message quotes the entry without the space after the colon that the records have, so
        // this pattern must stay compact.
        EXPECT_TRUE(TakeError(fmt::format(R"(entry {{"item":"{}")", unread))) << unread;
        EXPECT_EQ(Held(unread), 0) << unread;
    }
    EXPECT_TRUE(TakeError("copied to Inventory.damaged"));
    EXPECT_EQ(Held("Coin"), 2);
    EXPECT_EQ(Bag().GetItemSlot(ItemNamed("Card_Rook")), Vec2i(1, 0));
    // The copy must equal the loaded text character by character, good entries included, so that
    // nothing is lost by rewriting it.
    EXPECT_EQ(Get<SaveSystem>("SaveSystem").Record().GetSaveEntityData("Inventory.damaged"),
              fmt::format(R"({{"items": [{}]}})", Join(records, ",")));
}

TEST_F(InventorySavingTest, TwoRecordsOfAnItemThatTakesOneEntryAreJoinedAndTheTextIsKept)
{
    // Amounts are added and then cut to what the entry may hold: 23 + 6 = 29 fits, 9000 + 9000 =
    // 18000 comes down to 9999, and two rooks come down to 1.
    const struct {
        std::vector<std::string> records;
        const char* item;
        int held;
    } cases[] = {
        {{Record("Coin", 23), Record("Card_Rook", 1, 1, 0), Record("Coin", 6, 2, 0)}, "Coin", 29},
        {{Record("Coin", 9000), Record("Coin", 9000)}, "Coin", 9999},
        {{Record("Card_Rook", 1), Record("Card_Rook", 1, 1, 0)}, "Card_Rook", 1},
    };
    for (const auto& c : cases) {
        Restore(c.records);
        EXPECT_EQ(Held(c.item), c.held) << Join(c.records, ",");
        EXPECT_TRUE(TakeError("copied to Inventory.damaged")) << Join(c.records, ",");
        EXPECT_EQ(Get<SaveSystem>("SaveSystem").Record().GetSaveEntityData("Inventory.damaged"),
                  fmt::format(R"({{"items": [{}]}})", Join(c.records, ",")));
        // Empties the record so that the copy found in the next case cannot be one left by this
        // case.
        Get<SaveSystem>("SaveSystem").Record().Clear();
    }
    EXPECT_EQ(CountLogged("The saved inventory holds Coin twice, with 23 and 6, which come back as 29"), 1);
}

TEST_F(InventorySavingTest, ARecordAtASlotOutsideItsGridComesBackInsideAndTheTextIsKept)
{
    // Below the grid on x, below it on y, and beyond it on x.
    for (const Vec2i& slot : {Vec2i(-4, 0), Vec2i(0, -4), Vec2i(99, 0)}) {
        Restore({Record("Card_Pawn", 1), Record("Card_Rook", 1, slot.x, slot.y)});
        const Vec2i now = Bag().GetItemSlot(ItemNamed("Card_Rook"));
        const Vec2i grid = Bag().GetSupportedLayer(ItemNamed("Card_Rook")).Slots();
        EXPECT_TRUE(now.x >= 0 && now.y >= 0 && now.x < grid.x && now.y < grid.y) << slot.x << "," << slot.y;
        // The pawn was recorded at 0, 0, so pulling a bad slot back to the nearest corner would
        // not be enough when that corner is taken.
        EXPECT_NE(now, Vec2i(0, 0)) << "the other card keeps its slot";
        EXPECT_TRUE(TakeError("copied to Inventory.damaged")) << slot.x << "," << slot.y;
        Get<SaveSystem>("SaveSystem").Record().Clear();
    }
}

TEST_F(InventorySavingTest, ASavedAmountIsBroughtWithinWhatAnEntryHolds)
{
    const struct {
        const char* item;
        int saved;
        int held;
    } cases[] = {
        {"Coin", -7, 0}, {"Coin", 2147483647, 9999}, {"Crown", 1000, 999}, {"Card_Rook", 5, 1}, {"Coin", 9999, 9999},
    };
    for (const auto& c : cases) {
        Restore({Record(c.item, c.saved)});
        EXPECT_EQ(Held(c.item), c.held) << c.item << " " << c.saved;
        // The warning and the kept copy are expected exactly when the amount had to change. The
        // last case, 9999 coins, sits on the limit and must pass without either.
        const bool bounded = c.saved != c.held;
        EXPECT_EQ(CountLogged(fmt::format("saved amount {} of {} is brought to {}", c.saved, c.item, c.held)),
                  bounded ? 1 : 0);
        EXPECT_EQ(TakeError("copied to Inventory.damaged"), bounded) << "the text as it was is kept";
    }
    // A negative amount that stayed in the bag would swallow later gains: -7 + 1 would be -6,
    // whereas 0 + 1 gives 1.
    Restore({Record("Coin", -7)});
    Bag().AddItem(ItemNamed("Coin"), 1);
    EXPECT_EQ(Held("Coin"), 1) << "the next coin counts";
    EXPECT_TRUE(TakeError("copied to Inventory.damaged"));
}

TEST_F(InventorySavingTest, TheScreensShowWhatALoadRestoredAndNothingThatItDropped)
{
    Give("Card_Rook", 1);
    Give("Coin", 5);
    auto& menu = Get<InventoryMenuView>("PlayScreen/Inventory");
    const Asset<ItemType> cards = ItemNamed("Card_Rook")->GetItemType();
    menu.GetInventoryItemViewer()->SetCurrentItemForType(cards, ItemNamed("Card_Rook"));
    // The reference is held across the load, so the test relies on the slot view staying in place
    // and only changing its amount.
    InventorySlotView& slot =
        *menu.GetInventoryView()->GetLayer(cards).GetSlot(Bag().GetItemSlot(ItemNamed("Card_Rook")));
    // Without this the 0 expected after the load would prove nothing.
    ASSERT_EQ(slot.Amount(), 1);

    Restore({Record("Coin", 2), Record("Piece_Queen", 2)});
    EXPECT_EQ(slot.Amount(), 0) << "the bag";
    EXPECT_EQ(menu.GetInventoryItemViewer()->GetCurrentItemForType(cards), nullptr) << "the card's panel";
    EXPECT_EQ(Shown("CoinCounter"), 2);
    EXPECT_EQ(Get<ChessPieceMenuView>("PlayScreen/Hud/Tray").GetChessPieceView("q")->Amount(), 2) << "the tray";
}

TEST_F(InventorySavingTest, SeveralEntriesOfOneItemComeBackAtTheirOwnSlots)
{
    // The multiplicity of 3 lets the joker have several entries, where two records of Card_Rook
    // are joined into one.
    WriteContent("Joker.yaml",
                 "{ type: Card, itemType: inventory/types/CardItemType, category: "
                 "inventory/categories/CardCategory_Team, multiplicity: 3 }");
    const auto joker = GetResources().Load<Item>("Joker");
    // Records name their items, and the load looks those names up in the database, so the new item
    // must be added first.
    GetResources().Load<ItemDataBase>("inventory/ItemDataBase")->AddItem(*joker);
    // Neither slot is the first free one. Filling in order would give 0, 0 and 1, 0 and fail the
    // checks.
    Restore({Record("Joker", 1, 2, 0), Record("Joker", 1, 0, 1)});
    EXPECT_EQ(Bag().GetItem(joker->GetItemType(), {2, 0}), joker);
    EXPECT_EQ(Bag().GetItem(joker->GetItemType(), {0, 1}), joker);
}

TEST_F(InventorySavingTest, AChunksPiecesAreToppedUpAndSavedOnlyOnceTheLoadIsOver)
{
    WriteContent("Trip.yaml", R"(
type: World
chunks:
  - scene: Nowhere
    requiredPieces: [{ item: inventory/items/Piece_Rook, amount: 2 }, { item: inventory/items/Piece_Pawn, amount: 2 }])");
    // The settings must be in place before Restore, because the load is what sets off the chunk's
    // top-up.
    auto& settings = GetScenes().Persistent().GetContainer().Resolve<WorldSystemSettings>();
    settings.autoLoad = true;
    settings.autoLoadWorld = GetResources().Load<World>("Trip");

    // Topping up raises an amount to the required one and does not add to it: no rooks become 2,
    // while 3 pawns already exceed 2 and stay 3.
    Restore({Record("Piece_Pawn", 3)});
    EXPECT_EQ(Held("Piece_Rook"), 2);
    EXPECT_EQ(Held("Piece_Pawn"), 3);
    // The top-up changes the bag, yet no save may have been made by now; one made amid the load
    // could write a bag that is not fully restored.
    EXPECT_EQ(Autosaves(), 0);
    RunFrames();
    EXPECT_EQ(Autosaves(), 1);
}

TEST_F(InventorySavingTest, AMissingMandatoryItemIsGivenOnce)
{
    // Installs a saver with two mandatory items, and the play begun by CrashAndPlayAgain picks it
    // up.
    WriteContent("inventory/InventorySystem.yaml", R"(
components:
  InventorySystemInstaller: {}
  InventorySystem: {}
  InventorySaver:
    saveGuid: Inventory
    itemDatabase: inventory/ItemDataBase
    mandatoryItems: [inventory/items/Shell, inventory/items/Coin])");
    // The first run gives the shell; the second must find it in the save and not give another.
    for (int run = 0; run < 2; ++run) {
        CrashAndPlayAgain();
        RunFrames(3);
        EXPECT_EQ(Held("Shell"), 1);
        EXPECT_EQ(Held("Coin"), 0) << "An entry at 0 counts as held.";
    }
}

TEST_F(InventorySavingTest, AMoveSavesOnlyAfterTheIntervalButLowMemoryAtOnce)
{
    RunSeconds(10.0F);
    ConfirmAMoveTo(1);
    EXPECT_EQ(Autosaves(), 0);
    GetDevice().onLowMemory.Raise();
    EXPECT_EQ(Autosaves(), 1);

    // Counted from the first RunSeconds, the moves come at 10, 20 and 26 seconds. Only the last is
    // late enough to save; the single save before it came from the low memory signal.
    RunSeconds(10.0F);
    ConfirmAMoveTo(0);
    EXPECT_EQ(Autosaves(), 1);
    RunSeconds(6.0F);
    ConfirmAMoveTo(1);
    EXPECT_EQ(Autosaves(), 2);
}

}  // namespace
}  // namespace VEXO::Castellune
