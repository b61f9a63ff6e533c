/*
 * Drives the inventory menu of the play screen by taps and direct calls, and checks its grids,
 * tabs, details panel, cards and outfit figures. The fixture starts from the name of an item: the
 * name gives the item, the item its type and the type its grid, while the bag tells the index of
 * the slot. A typical test fills the bag, opens a tab, touches a slot and reads what the views
 * show. That order matters, because a slot is looked up through an item in the bag and a widget is
 * tapped only where the event system finds a point for it.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/injection/Container.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "localization/locales/LocaleManager.h"
#include "support/PlayScreenTest.h"
#include "support/TextLines.h"
#include "ui/cards/CardView.h"
#include "ui/inventory/InventoryMenuView.h"
#include "ui/inventory/MenuChessPieceView.h"
#include "world/items/Card.h"
#include "world/outfits/BoardPieceOutfitterSystem.h"

namespace VEXO::Castellune {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string Details = "PlayScreen/Inventory/Window/Details/";

class InventoryScreenTest : public PlayScreenTest {
protected:
    InventoryMenuView& Menu() { return Get<InventoryMenuView>("PlayScreen/Inventory"); }
    InventoryView& Grids() { return *Menu().GetInventoryView(); }
    static ItemType* TypeOf(const std::string& item) { return ItemNamed(item)->GetItemType(); }
    // Layers belong to item types, not to single items, so "Key" and "Shell" lead to the same
    // grid.
    InventoryLayerView& LayerOf(const std::string& item) { return Grids().GetLayer(TypeOf(item)); }
    // The bag is asked for the index on each call. Once an item has left the bag its slot can't be
    // found this way, so a test that empties a slot keeps the reference from before.
    InventorySlotView& SlotOf(const std::string& item)
    {
        return *LayerOf(item).GetSlot(Bag().GetItemSlot(ItemNamed(item)));
    }
    Item* ShownFor(const std::string& item)
    {
        return Menu().GetInventoryItemViewer()->GetCurrentItemForType(TypeOf(item));
    }

    // A widget without a tap point makes value() throw, which fails the test here and not at a
    // later expectation. The half second lets the reaction to the tap play before anything is
    // read.
    void Touch(const Component& widget)
    {
        TapAt(GetEventSystem().FindTapPoint(widget.object()).value());
        RunSeconds(0.5F);
    }
    // The menu needs its second to open before the tab is touched. Calling this again with the
    // menu open is allowed and simply touches the tab once more.
    void OpenTabOf(const std::string& item)
    {
        Menu().AnimateVisible(true);
        RunSeconds(1.0F);
        Touch(*Grids().GetLayerTab(TypeOf(item)));
    }
};

TEST_F(InventoryScreenTest, ShowsOneGridAtATimeAndNoneForCoins)
{
    EXPECT_FALSE(Grids().ContainsLayer(TypeOf("Coin")));
    EXPECT_TRUE(LayerOf("Card_Rook").object().IsActiveSelf());
    EXPECT_FALSE(LayerOf("Key").object().IsActiveSelf());

    int selections = 0;
    Grids().onLayerTabSelection.Add(nullptr, [&](InventoryLayerTabView&, ItemType*) { ++selections; });
    // The second touch falls on the tab that is already selected and must not raise the event
    // again, hence one selection for two touches.
    OpenTabOf("Key");
    OpenTabOf("Key");
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(LayerOf("Card_Rook").object().IsActiveSelf());
    EXPECT_TRUE(Get<View>(Details + "CollectablePanel").Visible());
    EXPECT_FALSE(Get<View>(Details + "CardPanel").Visible());
    // The marker is compared with the selected tab only along x, with a tolerance of 0.01.
    EXPECT_NEAR(ObjectAt("PlayScreen/Inventory/Window/Grids/Marker").transform().Position().x,
                Grids().LayerTabSelected()->transform().Position().x, 0.01F);
}

TEST_F(InventoryScreenTest, SlotsAndPanelFollowTheInventory)
{
    Bag().AddItem(ItemNamed("Key"), 2);
    Bag().AddItem(ItemNamed("Shell"), 1);
    OpenTabOf("Key");
    // Kept for the whole test, since the slot outlives the key in it and is touched again after
    // the key has gone.
    InventorySlotView& slot = SlotOf("Key");
    int touches = 0;
    Grids().onSlotTouched.Add(nullptr, [&](InventorySlotView&, ItemType*) { ++touches; });
    Touch(slot);
    // Slot 5 is empty. Its touch is reported like any other, which makes two touches, but the
    // selection stays on the slot of the key.
    Touch(*LayerOf("Key").GetSlot(5));
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(slot.Amount(), 2);
    EXPECT_EQ(LayerOf("Key").Selected(), &slot);

    // Removing another item of the same type must not disturb the one shown. Only when the last of
    // the two keys goes does the viewer fall back to null.
    Bag().RemoveItem(ItemNamed("Shell"), 1);
    EXPECT_EQ(ShownFor("Key"), ItemNamed("Key"));
    Bag().RemoveItem(ItemNamed("Key"), 2);
    EXPECT_EQ(ShownFor("Key"), nullptr);
    EXPECT_FALSE(slot.Collected());

    // What next comes into the emptied slot can be selected.
    Bag().AddItem(ItemNamed("Shell"), 1);
    Touch(slot);
    EXPECT_EQ(ShownFor("Key"), ItemNamed("Shell"));
    EXPECT_TRUE(slot.Selected());
}

TEST_F(InventoryScreenTest, ClosingAtOnceCancelsTheShowingOfTheContents)
{
    Menu().AnimateVisible(true);
    // Three frames leave the opening unfinished when the menu is closed. The second that follows
    // gives a showing still pending from the opening time to appear by mistake.
    RunFrames(3);
    Menu().AnimateVisible(false);
    RunSeconds(1.0F);
    EXPECT_FALSE(Grids().Visible());
    EXPECT_FALSE(Menu().GetInventoryItemViewer()->Visible());
    // Opening once more proves that the cancelled showing does not block the next one.
    Tap("PlayScreen/Hud/InventoryButton");
    RunSeconds(0.4F);
    EXPECT_TRUE(Grids().Visible());
}

TEST_F(InventoryScreenTest, ALockedScreenIgnoresTabsAndSlots)
{
    Bag().AddItem(ItemNamed("Key"), 1);
    OpenTabOf("Key");
    Menu().SetInteractable(false);
    // The handlers are called directly, so the lock is tested in the views themselves and not
    // through the search for a tap point.
    SlotOf("Key").OnPointerClick({});
    Grids().GetLayerTab(TypeOf("Card_Rook"))->OnPointerClick({});
    EXPECT_EQ(Grids().GetSelectedLayer(), &LayerOf("Key"));
    EXPECT_EQ(LayerOf("Key").Selected(), nullptr);
}

TEST_F(InventoryScreenTest, AChangeOfLanguageRewritesTabsAndCards)
{
    Bag().AddItem(ItemNamed("Card_Rook"), 1);
    OpenTabOf("Card_Rook");
    Touch(SlotOf("Card_Rook"));

    // The locale manager is resolved from the container of the persistent scene. The frames after
    // the change give the texts time to be rewritten.
    GetScenes().Persistent().GetContainer().Resolve<Dorivaridazur::LocaleManager>().SetLocaleUI("fi-FI");
    RunFrames(5);
    EXPECT_EQ(Grids().LayerTabSelected()->GetComponentInChildren<Text>()->GetText(), "Kortit");
    EXPECT_EQ(SlotOf("Card_Rook").GetItemView()->Label(), "Torni");
    EXPECT_EQ(Get<CardView>(Details + "CardPanel/Card").Label(), "Torni");
    // The slot was touched before the change of language too; another touch must leave it selected
    // and not toggle it off.
    Touch(SlotOf("Card_Rook"));
    EXPECT_TRUE(SlotOf("Card_Rook").Selected());
}

// A text that does not fit shrinks, and then reads smaller than the same line on the card or tab beside it. A word
// alone on the last line looks like one that was forgotten there.
TEST_F(InventoryScreenTest, EveryTextOfTheCollectionFitsAtFullSizeInEveryLanguage)
{
    std::vector<std::string> cards;
    // The cards come from the resource list, so a new one is covered without an edit here. For
    // example "inventory/items/Card_Rook" is cut after its last slash to "Card_Rook".
    for (const std::string& path : GetResources().List("inventory/items")) {
        if (path.starts_with("inventory/items/Card_")) {
            cards.push_back(path.substr(path.rfind('/') + 1));
            Bag().AddItem(ItemNamed(cards.back()), 1);
        }
    }
    // Without any card the loops below would pass without checking anything, and front() would
    // have no element to return.
    ASSERT_FALSE(cards.empty());
    OpenTabOf(cards.front());
    auto& panel = Get<CardView>(Details + "CardPanel/Card");
    auto& locales = GetScenes().Persistent().GetContainer().Resolve<Dorivaridazur::LocaleManager>();
    for (const auto& locale : locales.AvailableLocales()) {
        locales.SetLocaleUI(*locale);
        for (const std::string& card : cards) {
            // The panel is filled directly, which spares a touch for each pair of card and
            // language. A listed item that is not a Card makes the cast to a reference throw.
            panel.Show(dynamic_cast<Card&>(*ItemNamed(card)));
            RunFrames();
            for (const Text* text : Menu().object().GetComponentsInChildren<Text>()) {
                const std::string where = locale->CultureName() + " " + card + ": " + text->GetText();
                // The layout holds the size really used, FontSize() the size asked for; they
                // differ as soon as a text has been shrunk. The texts of the whole menu are read,
                // tabs and slots included, not just the panel.
                EXPECT_EQ(text->Layout().fontSize, text->FontSize()) << where;
                EXPECT_FALSE(LeavesAWordAlone(*text)) << where;
            }
        }
    }
}

TEST_F(InventoryScreenTest, AResizedGridIsNumberedRowByRow)
{
    InventoryLayerView& layer = LayerOf("Key");
    // The same layer is resized in turn, so slots have to be both added and removed. For 4 by 3
    // the last index is 11 and holds slot (3, 2), while index 12 gives null.
    for (const Vec2i& size : {Vec2i(4, 3), Vec2i(2, 2), Vec2i(5, 1), Vec2i(1, 6)}) {
        layer.SetSize(size);
        EXPECT_EQ(layer.Size(), size);
        EXPECT_EQ(layer.GetSlot(size.x * size.y - 1)->Slot(), size - Vec2i(1));
        EXPECT_EQ(layer.GetSlot(size.x * size.y), nullptr);
    }
}

TEST_F(InventoryScreenTest, MisuseIsRefusedByName)
{
    // Each call waits in a lambda, so that it throws inside the matcher. The messages are matched
    // as substrings, which lets two of them stop before the name of the layer or game object.
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { LayerOf("Coin"); }, "No layers support Consumable_Coin type"},
        {[&] { Grids().AddLayer(TypeOf("Coin")); }, "no layer view prefab found for itemType Consumable_Coin"},
        {[&] { Grids().AddLayer(TypeOf("Key")); }, "already contains a layer for item type CollectableItemType"},
        {[&] { Grids().RemoveLayer(TypeOf("Coin")); }, "does not contain a layer for item type Consumable_Coin"},
        {[&] { Menu().SetCurrentItemForType(nullptr, TypeOf("Coin")); }, "no viewer found for itemType"},
        {[&] { LayerOf("Key").DestroyItem({9, 1}); }, "Invalid slot (9, 1) in layer "},
        {[&] { LayerOf("Key").AddSlot({2, 1}); }, "already contains the slot (2, 1) in game object "},
        {[&] { LayerOf("Key").RemoveSlot(-1); }, "does not contain a slot at index -1"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(c.call, ThrowsMessage<Error>(HasSubstr(c.message)));
    }
}

TEST_F(InventoryScreenTest, ACardShowsOnlyTheNumbersThatItHasAndItsLatestPicture)
{
    const std::string face = Details + "CardPanel/Card/Face/";
    auto& view = Get<CardView>(Details + "CardPanel/Card");
    const auto& picture = Get<UIImage>(face + "Mount/Picture");
    view.object().SetActive(true);
    view.Show(dynamic_cast<Card&>(*ItemNamed("Card_Rook")));
    EXPECT_TRUE(ObjectAt(face + "SmallPrint/Power").IsActiveSelf());

    // Deactivating the view drops its picture. The next card is shown while the view is still
    // inactive, so its picture has to arrive after activation and must not be that of the rook.
    view.object().SetActive(false);
    EXPECT_FALSE(picture.GetSprite());
    view.Show(dynamic_cast<Card&>(*ItemNamed("Card_Rabbit")));
    view.object().SetActive(true);
    RunFrames();
    EXPECT_EQ(picture.GetSprite()->name, "Rabbit");
    for (const char* part : {"Power", "Pieces", "PieceIcon"}) {
        EXPECT_FALSE(ObjectAt(face + "SmallPrint/" + part).IsActiveSelf()) << part;
    }
}

TEST_F(InventoryScreenTest, TheOwnedPiecesWearAndCheerAChosenOutfit)
{
    const auto& rook = ObjectAt(Details + "OutfitPanel/Rook/Stand/RookFigure");
    const auto& outfits = Get<BoardPieceOutfitterSystem>("OutfitSystem");
    EXPECT_FALSE(rook.IsActiveSelf());
    Bag().AddItem(ItemNamed("Piece_Rook"), 1);
    Bag().AddItem(ItemNamed("Outfit_Wizard"), 1);
    // Owning the piece is enough to show its figure; the menu has not been opened yet.
    EXPECT_TRUE(rook.IsActiveSelf());

    OpenTabOf("Outfit_Wizard");
    Touch(SlotOf("Outfit_Wizard"));
    // Touch() has already run half a second, so the flag must last at least that long, and be
    // cleared within the second that follows.
    EXPECT_TRUE(rook.GetComponent<Animator>()->GetBool("Happy"));
    RunSeconds(1.0F);
    EXPECT_FALSE(rook.GetComponent<Animator>()->GetBool("Happy"));

    // Taking the selection away does not undress the pieces: the outfit stays the current one.
    LayerOf("Outfit_Wizard").SetSelected(nullptr);
    EXPECT_EQ(outfits.GetOutfit()->name, "Outfit_Wizard");
    Bag().RemoveItem(ItemNamed("Piece_Rook"), 1);
    EXPECT_FALSE(rook.IsActiveSelf());
}

TEST_F(InventoryScreenTest, ATappedFigureAlwaysTakesAnotherMood)
{
    auto& stand = Get<MenuChessPieceView>(Details + "OutfitPanel/Pawn");
    // Joins the names of all flags that are set. None gives an empty string, and two at once would
    // give something like "HappySad", which matches no allowed mood.
    const auto mood = [&stand] {
        std::string flags;
        for (const char* flag : {"Happy", "Sad", "Threatening"}) {
            flags += stand.GetComponentInChildren<Animator>()->GetBool(flag) ? flag : "";
        }
        return flags;
    };
    stand.OnPointerClick({});
    // Each tap is compared with the mood just before it, so a single repeat among the twenty
    // fails.
    for (int tap = 0; tap < 20; ++tap) {
        const std::string before = mood();
        stand.OnPointerClick({});
        EXPECT_THAT(mood(), testing::AllOf(testing::Ne(before), testing::AnyOf("", "Happy", "Sad", "Threatening")));
    }
}

}  // namespace
}  // namespace VEXO::Castellune
