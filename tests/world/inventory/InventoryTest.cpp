/*
 * Tests the bag itself, the system that installs one and reports its changes, and the item
 * database. The bag's rules are run as a table of small scripts: Apply carries out the steps on a
 * fresh clone, and Contents turns the result into one line of text to compare. The system tests
 * load a scene with the system in it and collect what its events report in one shared list, so the
 * order across events can be checked. The last test leaves the small made-up kit and goes through
 * the game's own items.
 */
#include <sstream>

#include "engine/content/Resources.h"
#include "support/ShellTest.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/ItemDataBase.h"

namespace VEXO {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InventoryTest : public ShellTest {
protected:
    InventoryTest()
    {
        // The kit covers the differing rules. Stack piles up to 10 in one entry and may rest at 0;
        // Spent loses its entry at 0; Units puts each piece in a slot of its own, 3 at most. Hat
        // lowers that limit to 1, Plank covers two cells side by side, and Stray has no layer in
        // the bag.
        WriteContent("kit.yaml", R"(
assets:
  Stack: { type: ItemType, multiplicity: 10, slots: [[0, 0]] }
  Spent: { type: ItemType, zeroable: false, multiplicity: 10, slots: [[0, 0]] }
  Units: { type: ItemType, stackable: false, multiplicity: 3, slots: [[0, 0]] }
  Stray: { type: ItemType }
  Gold: { type: Item, itemType: ./Stack }
  Bread: { type: Item, itemType: ./Spent }
  Egg: { type: Item, itemType: ./Units }
  Hat: { type: Item, itemType: ./Units, multiplicity: 1 }
  Plank: { type: Item, itemType: ./Units, slots: [[0, 0], [1, 0]] }
  Ghost: { type: Item, itemType: ./Stray }
  Bag:
    type: Inventory
    layers:
      - { name: Purse, itemType: ./Stack, slots: [1, 1] }
      - { name: Pantry, itemType: ./Spent, slots: [1, 1] }
      - { name: Box, itemType: ./Units, slots: [2, 2] })");
    }

    // Tests compare these pointers, so they rely on repeated loads of a name giving the same
    // object.
    static Item* Thing(const std::string& name) { return GetResources().Load<Item>("kit/" + name); }
    // A clone keeps the changes of one test case out of the loaded asset and out of the next case.
    static Asset<Inventory> NewBag() { return GetResources().Clone(GetResources().Load<Inventory>("kit/Bag")); }

    /// Every entry, as "Egg=1@0,1".
    static std::string Contents(const Inventory& bag)
    {
        // Entries at 0 are listed too, so "Gold=0@0,0" differs from the empty text of a bag
        // without entries. Layers come in the order of SupportedLayers, not in the order of
        // adding.
        std::string text;
        for (const auto& type : bag.SupportedLayers()) {
            for (const auto& entry : bag.GetInventoryItems(type)) {
                text += fmt::format("{}{}={}@{},{}", text.empty() ? "" : " ", entry->Name(), entry->Amount(),
                                    entry->Position().x, entry->Position().y);
            }
        }
        return text;
    }

    /// Runs steps such as "+ Egg 2; -@ Egg 1 0 1": add, remove, set (=) or restore (!), at a slot with "@".
    static void Apply(Inventory& bag, const std::string& script)
    {
        // Steps run one by one and an exception leaves at once, so the steps before a refused one
        // keep their effect. Spaces after a semicolon are skipped by the reading operator.
        std::istringstream steps(script);
        for (std::string step; std::getline(steps, step, ';');) {
            std::string verb;
            std::string name;
            int amount = 0;
            Vec2i slot(0);
            // Numbers left out of a step keep their starting values: "+ Gold 7" reads the amount 7
            // and leaves the slot at 0, 0, which the verbs without "@" do not use, save for "!",
            // which does.
            std::istringstream(step) >> verb >> name >> amount >> slot.x >> slot.y;
            Item* item = Thing(name);
            const std::map<std::string, std::function<void()>> verbs = {
                {"+", [&] { bag.AddItem(item, amount); }},
                {"+@", [&] { bag.AddItem(item, slot, amount); }},
                {"-", [&] { bag.RemoveItem(item, amount); }},
                {"-@", [&] { bag.RemoveItem(item, slot, amount); }},
                {"=", [&] { bag.GetSupportedLayer(item).SetItemAmount(*item, amount); }},
                {"!", [&] { bag.InitializeItem(item, slot, amount); }},
            };
            // An unknown verb makes at() throw std::out_of_range, so a mistyped script does not
            // pass as a step without effect.
            verbs.at(verb)();
        }
    }

    InventorySystem& LoadSystem()
    {
        // Must be set before the scene is loaded, since the system takes its bag from here as it
        // wakes.
        Resolve<InventorySystem::Settings>().inventoryOnAwake = GetResources().Load<Inventory>("kit/Bag");
        LoadScene("objects: [{ name: System, components: { InventorySystem: {} } }]");
        return Get<InventorySystem>("System");
    }

    void Listen(InventorySystem::InventoryItemDelegate& event, const char* verb)
    {
        // Only the pointer to the verb is captured, so pass a literal or other text that outlives
        // the listener.
        event.Add(nullptr, [this, verb](Inventory*, Item* item, Vec2i, int amount) {
            heard.push_back(fmt::format("{} {} {}", verb, item->name, amount));
        });
    }

    // One list for all the listeners of a test, which makes the order between different events
    // visible.
    std::vector<std::string> heard;
};

TEST_F(InventoryTest, FollowsTheRulesOfStackingAndMultiplicity)
{
    // A refused step changes nothing: 7 + 4 gold exceeds 10 and leaves 7, not 10, and adding
    // 2147483647 to 1 must be refused and not wrap round. Slots fill row by row, and "- Egg 2"
    // takes the first two of three, leaving the one at 0, 1. With an egg at 1, 0, a plank finds
    // two cells in a row only at 0, 1. Three planks keep within the multiplicity but need six
    // cells of four. An entry at 0 is filled before a new one is opened.
    const struct {
        const char* script;
        const char* contents;
        const char* refusal = "";
    } cases[] = {
        {"+ Gold 7; + Gold 3", "Gold=10@0,0"},
        {"+ Gold 7; + Gold 4", "Gold=7@0,0", "Bag/Purse: impossible to add: exceeding multiplicity (10) (Gold)"},
        {"+ Gold 1; + Gold 2147483647", "Gold=1@0,0", "exceeding multiplicity"},
        {"+ Gold 0", "", "cannot add an amount equal or smaller than zero"},
        {"+ Gold 2; - Gold 2", "Gold=0@0,0"},
        {"+ Gold 2; - Gold 3", "Gold=2@0,0", "Impossible to remove 3 from 2"},
        {"- Gold 1", "", "Item Gold is not contained by layer"},
        {"+ Bread 2; - Bread 2", ""},
        {"+ Gold 9; = Gold 4", "Gold=4@0,0"},
        {"= Gold 11", "", "it exceeds multiplicity 10"},
        {"+ Egg 2; + Egg 1", "Egg=1@0,0 Egg=1@1,0 Egg=1@0,1"},
        {"+ Egg 3; + Egg 1", "Egg=1@0,0 Egg=1@1,0 Egg=1@0,1", "impossible to add. Exceeding multiplicity 3"},
        {"! Egg 0 0 0; ! Egg 0 1 1; + Egg 1", "Egg=1@0,0 Egg=0@1,1"},
        {"+ Egg 3; - Egg 2", "Egg=1@0,1"},
        {"+ Egg 1; - Egg 2", "Egg=1@0,0", "contains less Egg items"},
        {"+@ Egg 1 1 0; + Plank 1", "Egg=1@1,0 Plank=1@0,1"},
        {"+ Plank 3", "", "Impossible to find 3 slots for item Plank in layer Bag/Box"},
        {"+ Hat 1; + Hat 1", "Hat=1@0,0", "exceeding multiplicity (1)"},
        {"+ Hat 2", "", "exceeding multiplicity (1)"},
        {"+ Hat 1; - Hat 1", "Hat=0@0,0"},
        {"! Hat 0 1 1; = Hat 1", "Hat=1@1,1"},
        {"! Egg 0 1 1; = Egg 1", "Egg=1@1,1"},
        {"! Hat 0 1 1; +@ Egg 1 1 1", "Hat=0@1,1", "already contains an item in slot (1, 1)"},
        {"+ Hat 1; -@ Egg 1 0 0", "Hat=1@0,0", "No item Egg in slot (0, 0)"},
        {"+@ Egg 2 0 0", "", "restrained to amount 1"},
        {"+ Egg 2; -@ Egg 1 1 0", "Egg=1@0,0"},
        {"+ Ghost 1", "", "No layers support Stray type for item Ghost"},
    };
    for (const auto& c : cases) {
        const auto bag = NewBag();
        std::string refusal;
        try {
            Apply(*bag, c.script);
        } catch (const Error& error) {
            // The bag is still compared after a refusal, which is how a half-done step would be
            // noticed.
            refusal = error.what();
        }
        EXPECT_EQ(Contents(*bag), c.contents) << c.script;
        // HasSubstr with an empty text matches anything, so this comparison is what catches a
        // refusal where none was expected.
        EXPECT_EQ(refusal.empty(), *c.refusal == '\0') << c.script << ": " << refusal;
        EXPECT_THAT(refusal, HasSubstr(c.refusal)) << c.script;
    }
}

TEST_F(InventoryTest, TellsAMissingEntryFromAnEmptyOne)
{
    const auto bag = NewBag();
    // GetItemAmount gives -1 for no entry and 0 for an empty one. Code that sums or shows amounts
    // should use GetHeldAmount, which gives 0 here.
    EXPECT_EQ(bag->GetItemAmount(Thing("Gold")), -1);
    EXPECT_EQ(bag->GetHeldAmount(Thing("Gold")), 0);
    EXPECT_EQ(bag->GetItemSlot(Thing("Gold")), InventoryLayer::SlotNotFound);
    // The Purse would accept gold but holds none, and that is enough to throw: this lookup goes by
    // entries, unlike GetSupportedLayer, which goes by type.
    EXPECT_THROW(bag->GetLayer(Thing("Gold")), InvalidOperationError);
    EXPECT_THROW(bag->GetLayer("Purse").GetInventoryItem(-1), ArgumentError);

    Apply(*bag, "+ Gold 2");
    // Clearing sets the amounts to 0 and leaves the entry, so the same queries now answer
    // differently.
    bag->ClearAmounts();
    EXPECT_TRUE(bag->ContainsItem(Thing("Gold")));
    EXPECT_EQ(bag->GetItemAmount(Thing("Gold")), 0);
}

TEST_F(InventoryTest, HasOneLayerForEachNameAndType)
{
    const auto bag = NewBag();
    ItemType* stray = Thing("Ghost")->GetItemType();
    // A type may have only one layer, whatever its name; the next line tries a taken name with a
    // type that is still free.
    EXPECT_THROW(bag->AddLayer("Other", {1, 1}, Thing("Gold")->GetItemType()), ArgumentError);
    EXPECT_THROW(bag->AddLayer("Purse", {1, 1}, stray), ArgumentError);

    bag->onLayerRemoved.Add(nullptr, [&](ItemType* type, Vec2i) { heard.push_back(type->name); });
    // Works only if the refused attempt above left no layer for this type behind.
    bag->AddLayer("Attic", {1, 1}, stray);
    EXPECT_EQ(bag->GetSupportedLayer(Thing("Ghost")).FullName(), "Bag/Attic");
    bag->RemoveLayer("Attic");
    EXPECT_THAT(heard, ElementsAre("Stray"));
    EXPECT_THROW(bag->RemoveLayer(stray), ArgumentError);
}

TEST_F(InventoryTest, TheSystemWorksOnACloneAndHearsOnlyTheInstalledOne)
{
    InventorySystem& system = LoadSystem();
    Listen(system.onItemAmounted, "set");
    // Kept so that the bag can still be changed after the system has let go of it.
    const Asset<Inventory> first = system.GetInventory();
    Apply(*first, "+ Gold 1");
    EXPECT_EQ(first->name, "Bag (Clone)");
    EXPECT_EQ(Contents(*system.Setting().inventoryOnAwake), "");

    system.onInventorySet.Add(nullptr, [&](Inventory* bag) { heard.push_back("in " + bag->name); });
    system.onInventoryUnset.Add(nullptr, [&](Inventory* bag) { heard.push_back("out " + bag->name); });
    // The bag is installed as it is: the event names it "Bag", without the suffix of the clone
    // made on waking. The old bag is announced as gone before the new one comes in.
    system.SetInventory(NewBag());
    // Must not be heard, so the system has to stop listening to a bag it replaces.
    Apply(*first, "+ Gold 1");
    EXPECT_THAT(heard, ElementsAre("set Gold 1", "out Bag (Clone)", "in Bag"));
}

TEST_F(InventoryTest, ATransactionHoldsBackAmountsButNotRemovals)
{
    InventorySystem& system = LoadSystem();
    // Done before the listeners are added, so it leaves nothing in the list.
    Apply(*system.GetInventory(), "+ Bread 1");
    Listen(system.onItemAmounted, "set");
    Listen(system.onItemRemoved, "gone");

    system.BeginTransaction();
    Apply(*system.GetInventory(), "+ Gold 3; - Bread 1");
    // The removal is reported inside the transaction, while both amounts wait for its end.
    EXPECT_THAT(heard, ElementsAre("gone Bread 0"));
    system.EndTransaction();
    // The held amounts come in the order of the changes. Bread at 0 is still reported although its
    // entry has gone, so a listener must not expect to find the item in the bag.
    EXPECT_THAT(heard, ElementsAre("gone Bread 0", "set Gold 3", "set Bread 0"));
}

TEST_F(InventoryTest, AListenerThatFailsAtTheEndOfATransactionKeepsNoAmountFromTheOthers)
{
    InventorySystem& system = LoadSystem();
    // Added before the recording listener, so its exception ends the report of the gold before
    // that one is reached. This is why "set Gold 1" is absent below, while the bread, a separate
    // report, arrives.
    system.onItemAmounted.Add(nullptr, [](Inventory*, Item* item, Vec2i, int) {
        if (item == Thing("Gold")) {
            throw Error("faulty view");
        }
    });
    Listen(system.onItemAmounted, "set");
    system.BeginTransaction();
    Apply(*system.GetInventory(), "+ Gold 1; + Bread 1");
    // The exception is logged and does not leave EndTransaction.
    EXPECT_NO_THROW(system.EndTransaction());
    EXPECT_TRUE(TakeError("faulty view"));
    EXPECT_THAT(heard, ElementsAre("set Bread 1"));

    Apply(*system.GetInventory(), "+ Bread 1");
    EXPECT_THAT(heard, ElementsAre("set Bread 1", "set Bread 2")) << "the transaction is closed";
}

TEST_F(InventoryTest, DebugModeInstallsTheInventoryMappedToALoadedScene)
{
    auto& settings = Resolve<InventorySystem::Settings>();
    settings.debugMode = true;
    settings.debugSceneMappings = {{SceneField("Cave"), NewBag()}};
    // The five gold mark this bag, so its contents show when it has been installed.
    Apply(*settings.debugSceneMappings[0].inventory, "+ Gold 5");
    const InventorySystem& system = LoadSystem();

    // Beach has no mapping and must leave the empty bag from waking in place.
    LoadScene("objects: []", "Beach");
    EXPECT_EQ(Contents(*system.GetInventory()), "");
    LoadScene("objects: []", "Cave");
    EXPECT_EQ(Contents(*system.GetInventory()), "Gold=5@0,0");
}

TEST_F(InventoryTest, TheDatabaseKeepsOneItemOfEachNameInOrder)
{
    const auto database = GetResources().Create<ItemDataBase>();
    database->AddItem(*Thing("Hat"));
    database->AddItem(*Thing("Egg"));
    // The hat went in first, yet the egg is listed first: the order is by name.
    EXPECT_THAT(database->Items(), ElementsAre(Thing("Egg"), Thing("Hat")));
    // A different object with a name already taken is refused as well, because the name is the
    // key.
    EXPECT_THROW(database->AddItem(*GetResources().Clone(Asset<Item>(Thing("Hat")))), ArgumentError);

    database->RemoveItem(*Thing("Hat"));
    EXPECT_FALSE(database->ContainsItem("Hat"));
    EXPECT_THROW(database->GetItem("Hat"), KeyNotFoundError);
    EXPECT_THROW(database->RemoveItem(*Thing("Hat")), ArgumentError);
}

TEST_F(InventoryTest, EveryItemOfTheGameIsInTheDatabaseAndAllFitInTheStartInventory)
{
    const auto database = GetResources().Load<ItemDataBase>("inventory/ItemDataBase");
    const auto bag = GetResources().Clone(GetResources().Load<Inventory>("inventory/StartInventory"));
    const auto items = GetResources().LoadAll<Item>("inventory/items");
    // An empty list would let the loop pass without checking anything.
    ASSERT_THAT(items, testing::Not(IsEmpty()));
    for (const Asset<Item>& item : items) {
        EXPECT_EQ(database->GetItem(item->name), item);
        EXPECT_TRUE(database->ContainsItemType(*item->GetItemType())) << item->name;
        // The same bag takes all the items in turn, so they must fit together and not merely one
        // at a time.
        bag->AddItem(item, 1);
        // At least 1 and not exactly 1, since the start inventory may already hold some of the
        // item.
        EXPECT_GE(bag->GetItemAmount(item), 1) << item->name;
    }
}

}  // namespace
}  // namespace VEXO
