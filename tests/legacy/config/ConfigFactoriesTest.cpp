/*
 * Checks how records (IConfig) are compared, read from text and turned into the scene objects that
 * carry them, and how banks and aliases look things up by name. The fixture registers small record
 * and component types, writes the templates that the prefab factories load by a record's name, and
 * gives the matcher one rule. ConfigSerializor reads records and hands each to the
 * FactoryRegister, which picks a factory by the record's type. Most tests add their own rules,
 * factories and scenes to that shared ground, and the order in which they add them often decides
 * the result.
 */
#include "legacy/banks/AliasMgr.h"
#include "legacy/banks/BankConfigurableBase.h"
#include "legacy/config/ConfigRequester.h"
#include "legacy/config/ConfigSerializor.h"
#include "legacy/factories/FactoryGameObject.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using std::make_shared;
using testing::ElementsAre;

struct Plant : IConfig {
    static void Describe(TypeBuilder<Plant>& type)
    {
        type.Base<IConfig>().Field("Height", &Plant::height).Field("Colour", &Plant::colour);
    }
    std::string Name() const override { return name; }
    void SetName(std::string value) override { name = std::move(value); }

    std::string name;
    int height = 0;
    Color colour;
};

struct Tree : Plant {
    static void Describe(TypeBuilder<Tree>& type) { type.Base<Plant>().Field("Rings", &Tree::rings); }
    int rings = 0;
};

struct Oak : Tree {
    static void Describe(TypeBuilder<Oak>& type) { type.Base<Tree>(); }
};

template <class Record = Plant>
std::shared_ptr<Record> Make(std::string name, int height = 0)
{
    auto record = make_shared<Record>();
    record->name = std::move(name);
    record->height = height;
    return record;
}

// Accepts whatever record it is given and keeps it, so a test can see which one arrived.
struct Seed : IConfigurable {
    bool CanConfig(const IConfig&) const override { return true; }
    void Configure(std::shared_ptr<IConfig> given) override { record = std::move(given); }
    std::shared_ptr<IConfig> GetConfig() override { return record; }

    std::shared_ptr<IConfig> record;
};

struct Pot : Component, Seed {
    static void Describe(TypeBuilder<Pot>& type) { type.Base<Component>().Field("record", &Pot::record); }
};

// A Tub is a Pot as well, so CountPots includes it, while a Pot from a template is not a Tub.
struct Tub : Pot {
    static void Describe(TypeBuilder<Tub>& type) { type.Base<Pot>(); }
};

struct Rain : Object {};

// Its rain is optional: without a binding the handle stays null and no error is raised.
struct Gutter : Component {
    static void Describe(TypeBuilder<Gutter>& type) { type.Base<Component>().InjectOptional(&Gutter::rain); }
    Handle<Rain> rain;
};

class Configuring : public EngineTest {
protected:
    Configuring()
    {
        Register<Plant>("TestPlant");
        Register<Tree>("TestTree");
        Register<Oak>("TestOak");
        Register<Pot>("TestPot");
        Register<Tub>("TestTub");
        Register<Gutter>("TestGutter");
        WriteContent("Prefab/Fern.yaml", "components: { TestPot: {} }");
        WriteContent("Prefab/Stone.yaml", "components: { TestGutter: {} }");
        // Really exists, but beside the Prefab folder. A test that asks for it therefore fails on
        // its path and not because the file is missing.
        WriteContent("Outside.yaml", "components: { TestPot: {} }");
        // Names are left out of the compared fields on purpose of the tests below: records called
        // differently can still match.
        matcher->AddMatchingRule(typeid(Plant), typeid(Tree), {"Height", "Colour"});
    }

    static std::size_t CountPots() { return GetScenes().FindAll<Pot>().size(); }

    std::shared_ptr<ConfigMatcher> matcher = make_shared<ConfigMatcher>();
    std::shared_ptr<FactoryRegister<IConfigurable>> factories = make_shared<FactoryRegister<IConfigurable>>();
};

TEST_F(Configuring, RecordsMatchByTheFirstRuleForTheirTypes)
{
    // The fixture's rule already joins these two types the other way round, and being first it is
    // the one used. If this empty rule were taken, heights 2 and 3 would match.
    matcher->AddMatchingRule(typeid(Tree), typeid(Plant), {});
    matcher->AddMatchingRule(typeid(Oak), typeid(Oak), {});
    const auto red = Make<Tree>("c", 2);
    red->colour.r = 1;
    const struct {
        const char* why;
        std::shared_ptr<IConfig> first, second;
        bool match;
    } cases[] = {
        {"names are not compared", Make("a", 2), Make<Tree>("b", 2), true},
        {"heights are", Make("a", 2), Make<Tree>("a", 3), false},
        {"and so are colours", Make("a", 2), red, false},
        {"no rule", Make("a", 2), Make("a", 2), false},
        {"a rule that names nothing", Make<Oak>("a", 1), Make<Oak>("b", 2), true},
        {"no record", Make("a"), nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matcher->Match(c.first.get(), c.second.get()), c.match) << c.why;
        // Each pair is tried both ways, since a rule has to hold whichever record comes first.
        EXPECT_EQ(matcher->Match(c.second.get(), c.first.get()), c.match) << c.why;
    }
}

TEST_F(Configuring, ARequestIsTickedOffInOrder)
{
    struct Display : ConfigRequestDisplayer {
        void UpdateDisplay() override { ++updates; }
        int updates = 0;
    };
    const auto low = Make("low", 1);
    // The same record may not be asked for twice.
    EXPECT_THROW(ConfigRequester(matcher, {low, low}), ArgumentError);
    const auto request = make_shared<ConfigRequester>(matcher, ConfigList{low, Make("a", 2), Make("b", 2)});

    // The 9 matches nothing, so the whole list is refused and the 1 beside it ticks nothing off.
    EXPECT_FALSE(request->Add({Make<Tree>("", 1), Make<Tree>("", 9)}));
    EXPECT_THAT(request->GetResult(), ElementsAre(false, false, false));
    // The second 1 finds "low" already ticked and is passed over without spoiling the list. The 2
    // ticks "a", the first open entry of its height, and leaves "b".
    EXPECT_TRUE(request->Add({Make<Tree>("", 1), Make<Tree>("", 1), Make<Tree>("", 2)}));
    EXPECT_THAT(request->GetResult(), ElementsAre(true, true, false));

    auto& display = SceneObject::Create("Order").AddComponent<Display>();
    display.SetRequester(request);
    // A single record is stricter than a list: it is refused when what it matches is already
    // ticked off.
    EXPECT_FALSE(display.Add(Make<Tree>("", 1).get()));
    EXPECT_FALSE(display.IsComplete());
    EXPECT_TRUE(display.Add(Make<Tree>("", 2).get()));
    EXPECT_TRUE(display.IsComplete());
    EXPECT_EQ(display.updates, 2);
}

TEST_F(Configuring, AScenesRecordsComeBackAsTheirOwnTypes)
{
    LoadScene(R"(
objects:
  - { name: A, components: { TestPot: { record: { $type: TestTree, Name: Fern, Rings: 7 } } } }
  - { name: Asleep, active: false, components: { TestPot: { record: { $type: TestPlant } } } }
  - { name: LeftOut, components: { TestTub: { record: { $type: TestPlant } } } }
  - { name: Empty, components: { TestPot: {} } })");
    factories->RegisterFactory(TypeOf<Plant>(), make_shared<FactoryPrefab>());
    ConfigSerializor serializor(factories);

    const auto made = serializor.Populate(serializor.SerializeScene({"TestTub"})).value();
    // Only "A" comes through: "Asleep" is inactive, "LeftOut" has the type that was named, and
    // "Empty" has no record and is logged.
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0].As<Pot>(), &Get<Pot>("Fern"));
    // The record went through text and back and is still a Tree, although the factory was
    // registered for Plant.
    EXPECT_EQ(dynamic_cast<Tree&>(*made[0]->GetConfig()).rings, 7);
    EXPECT_EQ(CountLogged("null record of a TestPot"), 1);
    // Here the type name picks what is returned, whereas in SerializeScene it picks what is left
    // out.
    EXPECT_THAT(serializor.GetSceneConfigurable({"TestTub"}), ElementsAre(&Get<Tub>("LeftOut")));

    serializor.Clear();
    for (const char* name : {"A", "Asleep", "A", "Fern"}) {
        serializor.RegisterConfigurable(ObjectAt(name));
    }
    DestroyNow(&ObjectAt("Fern"));
    // "A" was registered twice but is dumped once, the inactive object gives nothing, and the
    // destroyed one is dropped.
    EXPECT_THAT(serializor.Dump(), ElementsAre(Get<Pot>("A").record));
}

TEST_F(Configuring, ATextBuildsNothingButRecordsAndTemplatesOfTheirFolder)
{
    factories->RegisterFactory(TypeOf<Plant>(), make_shared<FactoryPrefab>());
    ConfigSerializor serializor(factories);
    // In turn: a registered type that is no record, an unknown type, an object without a type, a
    // number, and broken JSON. Each follows a good entry, which must not be built either.
    for (const std::string entry : {R"({"$type":"TestPot"})", R"({"$type":"Unknown"})", "{}", "3", "{"}) {
        EXPECT_THROW(serializor.Populate(R"([{"$type":"TestPlant","Name":"Fern"},)" + entry + "]"), FormatError)
            << entry;
        EXPECT_TRUE(TakeError("Deserialization exception"));
    }
    EXPECT_THROW(serializor.Populate({Make("../Outside")}), ArgumentError);
    // A text of null gives no list at all, while a null inside a list keeps its place as a null
    // result.
    EXPECT_FALSE(serializor.Populate("null"));
    EXPECT_THAT(*serializor.Populate(R"([null, {"$type":"TestPlant","Name":"Stone"}])"), ElementsAre(nullptr, nullptr));
    EXPECT_EQ(CountLogged("null record"), 1);
    EXPECT_EQ(CountLogged("nothing to configure in Prefab/Stone"), 1);
    // Covers the whole test: neither the good entries before a bad one nor the template without a
    // configurable has left an object.
    EXPECT_TRUE(GetScenes().Active().Roots().empty());
}

TEST_F(Configuring, TheFactoryOfTheExactTypeWinsAndThenTheFirstAncestors)
{
    LoadScene("objects: [{ name: Tub, components: { TestTub: {} } }]");
    factories->RegisterFactory(TypeOf<IConfig>(), make_shared<FactoryPrefab>());
    // A factory registered for the interface is not found for a Plant.
    EXPECT_EQ(factories->FindOrInstantiate(Make("Fern")), nullptr);

    factories->RegisterFactory(TypeOf<Plant>(), make_shared<FactoryFindAndConfigure<Tub>>());
    factories->RegisterFactory(TypeOf<Tree>(), make_shared<FactoryPrefab>());
    // Tree already has a factory, and the first one stays in charge.
    factories->RegisterFactory(TypeOf<Tree>(), make_shared<FactoryFindAndConfigure<Tub>>());
    const auto oak = Make<Oak>("Fern");
    // Oak has no factory of its own. Both Plant and Tree are ancestors, and Plant's was registered
    // first, so the existing Tub is configured.
    EXPECT_EQ(factories->FindOrInstantiate<Tub>(oak), &Get<Tub>("Tub"));
    EXPECT_EQ(Get<Tub>("Tub").record, oak);
    // Tree's prefab factory has made a plain Pot, which is not the Tub asked for, hence the null.
    EXPECT_EQ(factories->FindOrInstantiate<Tub>(Make<Tree>("Fern")), nullptr);
    // The Tub of the scene and the Pot just made.
    EXPECT_EQ(CountPots(), 2);
    // This factory has its template fixed, so the record's own name does not matter.
    EXPECT_EQ(FactoryPrefabGo("Fern").FindOrInstantiate(Make("Stone"))->name, "Fern");
}

TEST_F(Configuring, ObjectsAreInjectedFromTheFactorysContainerAndWhatIsLentToIt)
{
    Scene& scene = LoadScene("objects: [{ name: Roof, components: { TestGutter: {} } }]");
    Container own(&scene, nullptr);
    Container lent(&scene, nullptr);
    const Rain* rain = &lent.BindNew<Rain>();
    FactoryGameObject factory(own);

    factory.AddContainerContaint(lent);
    EXPECT_EQ(factory.Instantiate(Get<Gutter>("Roof")).rain, rain);
    const auto& added = factory.NewComponent<Gutter>(ObjectAt("Roof"));
    EXPECT_EQ(added.rain, rain);
    EXPECT_TRUE(added.IsActiveAndEnabled());
    factory.RemoveContainerContaint(lent);
    // The object copied here has its rain set, yet the copy is injected afresh and ends up with
    // none.
    EXPECT_EQ(factory.Instantiate(added).rain, nullptr);

    const Rain* ownRain = &own.BindNew<Rain>();
    factory.AddContainerContaint(lent);
    // When both containers bind the type, the factory's own binding wins.
    EXPECT_EQ(factory.Instantiate(added).rain, ownRain);
    factory.RemoveContainerContaint(lent);
    EXPECT_EQ(factory.Instantiate(added).rain, nullptr) << "its own goes with a type that the other binds";
}

TEST_F(Configuring, ABankFindsResourcesByNameInAnyCase)
{
    struct Notes : BankBase<TextAsset> {
        void Load() override
        {
            // The text of each note is its key. The last argument keeps the first of two equal
            // keys, and Register below passes true to replace it.
            Load_LLL<TextAsset>("notes", [](const TextAsset& note) { return note.text; }, false);
        }
    } bank;
    WriteContent("notes/a.txt", "Knight");
    // Letters outside ASCII have to be lowered too, while the multiplication sign has no lower
    // case and stays.
    WriteContent("notes/b.txt", "ÉCHEC Œ Ÿ Ж×");
    WriteContent("notes/c.txt", "KNIGHT");
    bank.Load();
    EXPECT_EQ(bank.ToString(), "knight\néchec œ ÿ ж×\n");
    EXPECT_EQ(bank.GetElement("kNIGHT")->name, "a");
    EXPECT_EQ(bank.GetElement("Rook"), nullptr);

    bank.Register("Knight", GetResources().Load<TextAsset>("notes/c"), true);
    EXPECT_EQ(bank.GetElement("knight")->name, "c");
    // Replacing the note under "knight" adds no entry.
    EXPECT_EQ(bank.Count(), 2);
    bank.Clear();
    EXPECT_FALSE(bank.IsPresent("knight"));
    EXPECT_EQ(bank.ToString(), "");
}

TEST_F(Configuring, ABankOfRecordsKeepsWhatCameBeforeADamagedOne)
{
    struct Seeds : BankConfigurableBase<Seed, Plant> {
        void Load() override { LoadDirectory("seeds"); }
    } bank;
    WriteContent("seeds/1.json", R"({"Name": "Fern", "Height": 2})");
    WriteContent("seeds/2.json", R"({"Name": "FERN", "Height": 3})");
    WriteContent("seeds/3.json", "null");
    WriteContent("seeds/4.json", R"({"$type": "TestOak", "Name": "Oak"})");
    WriteContent("seeds/5.json", R"({"Height": "tall"})");
    WriteContent("seeds/6.json", R"({"Name": "Late"})");
    EXPECT_THROW(bank.Load(), FormatError);
    EXPECT_TRUE(TakeError("Deserialization exception"));
    // The second file has the same key as the first in other letters and is passed over, and the
    // null file adds nothing. The fifth throws, so "Late" is never reached.
    EXPECT_EQ(bank.ToString(), "fern\noak\n");
    EXPECT_EQ(dynamic_cast<Plant&>(*bank.GetElement("fern")->record).height, 2);
    // A "$type" in the file overrides the bank's own record type, which is used when none is
    // given.
    EXPECT_EQ(TypeNameOf(*bank.GetElement("oak")->record), "TestOak");
}

TEST(Aliases, LeadToTheFirstKeyThatHasThem)
{
    AliasMgr aliases;
    // The text holds an empty alias, a second colon whose tail is dropped, a Windows line end, a
    // line without a key, a key without aliases, and a key that comes back with one more alias.
    aliases.Register("Queen:dame,,Reine:ignored\r\nKing: roi,dame\n:::\nRook\nQueen:Épouse");
    EXPECT_TRUE(aliases.HasKey("Queen"));
    // Keys are compared letter for letter, whereas the search by alias below ignores case.
    EXPECT_FALSE(aliases.HasKey("queen"));
    // "dame" stays with Queen, which had it before King. The blank in " roi" is part of the alias,
    // so "roi" alone falls back to "?". A key also leads to itself.
    const std::pair<const char*, const char*> cases[] = {{"REINE", "Queen"},  {"queen", "Queen"}, {"dame", "Queen"},
                                                         {"épouse", "Queen"}, {" roi", "King"},   {"ROOK", "Rook"},
                                                         {"roi", "?"},        {"ignored", "?"},   {"", "?"}};
    for (const auto& [alias, key] : cases) {
        EXPECT_EQ(aliases.GetKeyFromAlias(alias, "?"), key) << alias;
    }
}

}  // namespace
