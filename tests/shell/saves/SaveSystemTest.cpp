/*
 * Plays small scenes with two coffers, A and B, and checks what their savers write and read back.
 * A value goes from a component field into its saver's entry, from there into the system's record,
 * and then as text into the storage of a profile. Most tests change a value, end the scene or the
 * whole run, and enter again, so what they see afterwards has passed through storage. Others plant
 * a damaged entry or record first and check that play goes on and that the damaged text is kept
 * under another name.
 */
#include "engine/objects/Instantiate.h"
#include "engine/runtime/Time.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSerializers.h"
#include "shell/saves/SaveSystem.h"
#include "shell/saves/Saver.h"
#include "support/ShellTest.h"

namespace VEXO {
namespace {

using testing::HasSubstr;

// An asset held by a coffer, so that saving can be checked through a reference as well as on plain
// fields.
struct Ledger : DataAsset {
    static void Describe(TypeBuilder<Ledger>& type) { type.Base<DataAsset>().Field("total", &Ledger::total); }
    int total = 0;
};

// Carries one member for each kind of value under test. The last four members are not given to the
// type builder: they are bookkeeping for the tests and start afresh with each instance.
struct Coffer : Component, ISaveCallbackReceiver {
    static void Describe(TypeBuilder<Coffer>& type)
    {
        // Shine is a property and tally goes through a getter and setter because a bad text ends
        // differently for them: a property reads it as 0, and a setter may change the number it is
        // given.
        type.Base<Component>()
            .Field("open", &Coffer::open)
            .Field("coins", &Coffer::coins)
            .Field("weight", &Coffer::weight)
            .Field("label", &Coffer::label)
            .Field("cell", &Coffer::cell)
            .Field("ledger", &Coffer::ledger)
            .Property("Shine", &Coffer::shine)
            .Field("tally", &Coffer::Tally, &Coffer::SetTally);
    }

    int Tally() const { return tally; }
    // Clamps on purpose: a stored -3 becomes 0, so the value after a load differs from the text it
    // was read from.
    void SetTally(int value) { tally = std::max(value, 0); }

    // Remembers what coins held at this moment, which tells whether loading came before or after
    // creation. The initial -1 means that this has not run yet.
    void OnCreated() override { coinsAtCreation = coins; }
    void OnBeforeSave() override
    {
        // Counted before the throw, so a jammed coffer still shows that it was asked.
        ++saves;
        if (jammed) {
            throw Error("jammed");
        }
    }
    void OnAfterLoad() override { ++loads; }

    bool open = false;
    int coins = 0;
    float weight = 0.0F;
    std::string label;
    Vec2i cell;
    Asset<Ledger> ledger;
    float shine = 1.0F;
    int tally = 0;
    int coinsAtCreation = -1;
    int saves = 0;
    int loads = 0;
    bool jammed = false;
};

class Saving : public ShellTest {
protected:
    // Both types have to be known before a scene text names them, and the profile has to exist
    // before the save system of a scene looks for one. Ada becomes profile 0.
    Saving()
    {
        Register<Coffer>("Coffer");
        Register<Ledger>("Ledger");
        Profiles().CreateProfile("Ada");
    }

    static ProfileManager& Profiles() { return Resolve<ProfileManager>(); }
    SaveSystem& System() { return Get<SaveSystem>("Saves"); }
    Coffer& A() { return Get<Coffer>("A"); }
    Coffer& B() { return Get<Coffer>("B"); }
    static std::string SaveKey(std::uint32_t profile = 0) { return Profiles()[profile].InternalKeyPrefix(0) + "save"; }
    // Reads the storage itself and not the system's record, so it shows what would survive the end
    // of the run.
    static std::string Stored(std::uint32_t profile = 0) { return Resolve<IDataStorage>().GetString(SaveKey(profile)); }

    /// Two coffers, of which the first has the given saver.
    Scene& Enter(const std::string& saver = "savedFields: [Coffer.coins]")
    {
        return LoadScene(R"(
objects:
  - { name: Saves, template: saves/SaveSystem }
  - { name: A, components: { Coffer: { ledger: { type: Ledger } }, Saver: { saveGuid: a, )" +
                         saver + R"( } } }
  - { name: B, components: { Coffer: {}, Saver: { saveGuid: b, savedFields: [{ component: ".:Coffer", name: coins }] } } }
)");
    }

    // Needs an entered scene, as the result of Find() is dereferenced. The frames afterwards let
    // the unloading finish before a test looks at the storage.
    void Leave()
    {
        GetScenes().Unload(*GetScenes().Find("Test"));
        RunFrames();
    }

    // Call this before Enter(), which is when the record is read. It replaces the whole save of
    // profile 0, so B has no entry afterwards.
    static void StoreForA(const std::string& text)
    {
        Save save;
        save.SetSaveEntityData("a", text);
        Profiles()[0].Store("save", save);
    }
};

TEST_F(Saving, EveryKindOfValueHasItsFixedTextAndIsBackBeforeItsComponentIsCreated)
{
    const std::string saver =
        "savedFields: [Coffer.open, Coffer.coins, Coffer.weight, Coffer.label, Coffer.cell, .:Coffer.ledger]";
    Enter(saver);
    A().open = true;
    A().coins = -3;
    A().weight = 1.0F / 3.0F;
    A().label = "Zoé's";
    A().cell = {4, 5};
    A().ledger->total = 9;
    // Nothing has called Save() so far, so the values must be written while the running game is
    // shut down.
    Restart();
    StartServices();
    Enter(saver);

    // The record is one flat list of guid, text, guid, text. An entry is JSON inside a JSON
    // string, which is why its quotes are escaped here and plain in the next check.
    EXPECT_THAT(Stored(), testing::StartsWith(R"({"saveEntities":["a","{\"name\":\"A\",)"));
    EXPECT_THAT(System().Record().GetSaveEntityData("a"),
                testing::StartsWith(R"({"name":"A","version":"","active":true,"fields":[)"
                                    R"({"c":"Coffer","f":"open","d":"True"},{"c":"Coffer","f":"coins","d":"-3"},)"
                                    R"({"c":"Coffer","f":"weight","d":"0.3333333"},)"
                                    R"({"c":"Coffer","f":"label","d":"Zoé's"},)"
                                    R"({"c":"Coffer","f":"cell","d":"{\"x\":4,\"y\":5}"},)"));
    // The value -3 shows that the load came first: a later load would have left 0 here.
    EXPECT_EQ(A().coinsAtCreation, -3);
    EXPECT_TRUE(A().open);
    // The text 0.3333333 is not exactly the float nearest to a third, so this compares with a
    // tolerance of a few units in the last place.
    EXPECT_FLOAT_EQ(A().weight, 1.0F / 3.0F);
    EXPECT_EQ(A().label, "Zoé's");
    EXPECT_EQ(A().cell, Vec2i(4, 5));
    EXPECT_EQ(A().ledger->total, 9);
}

TEST_F(Saving, AsksEachSaverOnceAFrameAlsoWhileTimeStandsStill)
{
    // With time stopped, two frames have the same game time, so the limit of one request a frame
    // cannot rest on the clock. After the third round the count is 3, although Save() was called
    // six times.
    Time::SetScale(0.0F);
    Enter();
    for (int frame = 1; frame <= 3; ++frame) {
        System().Save();
        System().Save();
        EXPECT_EQ(A().saves, frame);
        RunFrames();
    }
}

TEST_F(Saving, APauseOrTheEndOfTheSceneKeepsWhatChangedSinceTheLastSave)
{
    Enter();
    System().Save();
    A().coins = 1;
    // The Save() above saw coins at 0, so the pause itself has to write the 1, although both fall
    // into the same frame.
    Runtime::Current().SetPaused(true);
    Crash();
    StartServices();
    Enter();
    EXPECT_EQ(A().coins, 1);

    A().coins = 2;
    Leave();
    Enter();
    EXPECT_EQ(A().coins, 2);
}

TEST_F(Saving, ALoadDropsWhatWasNotWrittenAndASwitchedOffSystemDoesNothing)
{
    Enter();
    A().coins = 1;
    System().Save();
    RunFrames();
    A().coins = 2;
    // This changes the record in memory and not the storage. The Load() further down therefore
    // brings back 1, the value of the last Save().
    System().SaveEntity(Get<Saver>("A"));

    Resolve<SaveSystem::Settings>().enabled = false;
    System().Save();
    System().Load();
    // A working Load() would have brought back 1 here.
    EXPECT_EQ(A().coins, 2);

    Resolve<SaveSystem::Settings>().enabled = true;
    System().Load();
    EXPECT_EQ(A().coins, 1);
    System().ClearRuntimeAndPersistentSave();
    // Clearing leaves an empty record under the key; the key itself stays.
    EXPECT_EQ(Stored(), R"({"saveEntities":[]})");
}

TEST_F(Saving, PoliciesDecideWhenASaverIsWrittenAndRead)
{
    const std::string saver =
        "savedFields: [Coffer.coins], savePolicy: [OnDisable], loadPolicy: [OnEnable], saveActiveSelf: true";
    Enter(saver);
    A().coins = 5;
    System().Save();
    // This saver writes on disabling alone, so a general request passes it by.
    EXPECT_FALSE(System().Record().ContainsSaveEntity("a"));

    Get<Saver>("A").SetEnabled(false);
    A().coins = 6;
    Get<Saver>("A").SetEnabled(true);
    // Disabling wrote 5, and enabling read it back over the 6 set in between.
    EXPECT_EQ(A().coins, 5);

    // Deactivating the object also disables its saver, which with saveActiveSelf records that the
    // object was off.
    ObjectAt("A").SetActive(false);
    B().coins = 7;
    Leave();
    // The record is now read at the start without being handed to the savers. A still restores
    // itself through its OnEnable policy, whereas B has none and keeps its default.
    Resolve<SaveSystem::Settings>().autoLoadPolicy = SaveSystem::AutoLoadPolicy::OnAwakeLoadPersistentData;
    Enter(saver);
    EXPECT_FALSE(ObjectAt("A").IsActiveSelf());
    EXPECT_EQ(B().coins, 0) << "it waits for a request";
}

TEST_F(Saving, OneChildsGameIsNeverWrittenIntoAnothersSlotNorBackAfterAReset)
{
    Enter();
    A().coins = 5;
    // Creating a profile also selects it, so the scene begun by Ada now runs while Ben is current.
    Profiles().CreateProfile("Ben");
    System().Save();
    EXPECT_EQ(Stored(1), "");
    EXPECT_EQ(A().saves, 0) << "receivers would write into the other profile";

    // Clearing the slots of Ben must not stop the game of Ada from being saved once she is
    // selected again.
    Profiles()[1].CleanAllSaveSlot();
    Profiles().ChangeProfile(0);
    System().Save();
    EXPECT_THAT(Stored(), HasSubstr("coins"));

    // The scene is still running with coins at 5. Leaving it must not write that game back into
    // the slot just emptied; this is the second skipped save counted below, after the one under
    // Ben.
    Profiles()[0].CleanCurrentSaveSlot();
    Leave();
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(CountLogged("Save skipped"), 2);
}

TEST_F(Saving, ASaverThatThrowsKeepsItsPreviousEntryAndTheRestIsWritten)
{
    Enter();
    A().coins = 1;
    System().Save();
    // A has 1 on record and now fails while being saved, so 1 must survive; B goes from no coins
    // to 2 in the same pass.
    A().coins = B().coins = 2;
    A().jammed = true;
    Leave();

    Enter();
    EXPECT_EQ(A().coins, 1);
    EXPECT_EQ(B().coins, 2);
    EXPECT_TRUE(TakeError("jammed"));
}

TEST_F(Saving, ABadValueIsSkippedAndTheLoadGoesOn)
{
    // One entry with four troubles: a number beyond the range of int, a component that is not
    // there, a property whose text is no number, and a decimal comma, which is accepted as 2.5.
    StoreForA(R"({"fields":[{"c":"Coffer","f":"coins","d":"99999999999"},{"c":"Renamed","f":"open","d":"True"},)"
              R"({"c":"Coffer","f":"Shine","d":"?"},{"c":"Coffer","f":"weight","d":"2,5"}]})");

    Enter("savedFields: [Coffer.coins, Coffer.open, Coffer.Shine, Coffer.weight]");

    EXPECT_TRUE(TakeError("99999999999"));
    EXPECT_TRUE(TakeError("copied to a.damaged"));
    EXPECT_EQ(A().coins, 0);
    EXPECT_FALSE(A().open);
    // The property was set to 0 and did not keep its default of 1, unlike a field, which is left
    // alone.
    EXPECT_EQ(A().shine, 0.0F);
    EXPECT_EQ(A().weight, 2.5F);
    EXPECT_EQ(A().loads, 1);
}

TEST_F(Saving, AValueThatCannotBeReadIsKeptBesideTheEntryThatReplacesIt)
{
    // Doubled braces are how fmt writes a single one. The sound field comes last to show that
    // reading continues after the bad one.
    const auto entry = [](const char* field, const char* value) {
        return fmt::format(
            R"({{"fields":[{{"c":"Coffer","f":"{}","d":"{}"}},{{"c":"Coffer","f":"open","d":"True"}}]}})", field,
            value);
    };
    const std::string counter = entry("coins", "1e400");
    const std::string cell = entry("cell", R"({\"x\":\"zero\",\"y\":1})");
    const std::string shine = entry("Shine", "bright");
    Enter("savedFields: [Coffer.coins, Coffer.cell, Coffer.Shine, Coffer.open]");
    // The first text comes round again at the end, so four loads must leave three copies.
    for (const std::string& damaged : {counter, cell, shine, counter}) {
        System().Record().SetSaveEntityData("a", damaged);
        System().LoadEntity(Get<Saver>("A"));
        // The property gives no read error of its own, so that case is let through by the first
        // condition.
        EXPECT_TRUE(damaged == shine || TakeError("does not fit") || TakeError("zero")) << damaged;
        EXPECT_TRUE(TakeError("copied to a.damaged")) << damaged;
        EXPECT_TRUE(A().open) << "the rest is read";
        // Replaces the damaged entry by a sound one. The frame after it is needed, as a saver is
        // asked once a frame.
        System().Save();
        RunFrames();
    }
    Leave();

    const auto stored = FromJson<Save>(Stored());
    EXPECT_THAT(stored.GetSaveEntityData("a"), HasSubstr(R"({"c":"Coffer","f":"open","d":"True"})"));
    EXPECT_EQ(stored.GetSaveEntityData("a.damaged"), counter);
    EXPECT_EQ(stored.GetSaveEntityData("a.damaged2"), cell) << "an earlier copy is never overwritten";
    EXPECT_EQ(stored.GetSaveEntityData("a.damaged3"), shine) << "a property reads it as 0, and the text is kept";
    EXPECT_FALSE(stored.ContainsSaveEntity("a.damaged4")) << "the same text is kept once";
}

TEST_F(Saving, ANumberThatItsOwnerBringsWithinRangeIsKeptBesideTheEntry)
{
    const std::string entry =
        R"({"fields":[{"c":"Coffer","f":"tally","d":"-3"},{"c":"Coffer","f":"open","d":"True"}]})";
    StoreForA(entry);
    Enter("savedFields: [Coffer.tally, Coffer.open]");
    EXPECT_EQ(A().tally, 0);
    EXPECT_TRUE(A().open);
    EXPECT_TRUE(TakeError("copied to a.damaged"));
    Leave();
    EXPECT_EQ(FromJson<Save>(Stored()).GetSaveEntityData("a.damaged"), entry);

    // The largest int passes the clamp unchanged, so text and value agree.
    StoreForA(R"({"fields":[{"c":"Coffer","f":"tally","d":"2147483647"}]})");
    Enter("savedFields: [Coffer.tally]");
    EXPECT_EQ(A().tally, 2147483647) << "a number that its owner takes is sound";
}

TEST_F(Saving, ASaverWithAnUnreadableEntryStillJoinsAndTheEntryIsKept)
{
    StoreForA("{broken");
    Enter();
    EXPECT_TRUE(TakeError(""));
    EXPECT_TRUE(System().IsRegistered(Get<Saver>("A")));

    Leave();
    EXPECT_THAT(Stored(), HasSubstr("coins"));
    EXPECT_THAT(Stored(), HasSubstr(R"("a.damaged","{broken")"));
}

TEST_F(Saving, ADamagedRecordIsKeptAndTheGameGoesOn)
{
    // The first text breaks off inside a string. The second is valid JSON, but its list has three
    // elements, leaving b without a text.
    for (const char* damaged : {R"({"saveEntities":["a","{\"na)", R"({"saveEntities":["a","{}","b"]})"}) {
        // Both rounds expect their copy under the same key, so the slot is emptied first.
        Profiles()[0].CleanCurrentSaveSlot();
        Resolve<IDataStorage>().SetString(SaveKey(), damaged);
        Enter();
        Leave();

        EXPECT_TRUE(TakeError("is damaged"));
        EXPECT_THAT(Stored(), HasSubstr("coins"));
        EXPECT_EQ(Resolve<IDataStorage>().GetString(SaveKey() + ".damaged"), damaged);
    }
}

TEST_F(Saving, AnEntryThatIsNoTextCostsOnlyItsOwnSaver)
{
    // A copy from an earlier run further down keeps its name, and the log names the one that holds the new copy.
    const std::string damaged = R"({"saveEntities":["b",{"fields":[]},"a","{\"fields\":[{\"c\":\"Coffer\",)"
                                R"(\"f\":\"coins\",\"d\":\"7\"}]}","b.damaged","older"]})";
    Resolve<IDataStorage>().SetString(SaveKey(), damaged);
    Enter();
    EXPECT_TRUE(TakeError("The save entry b is no text and was copied to b.damaged2"));
    // A's entry stands after the bad one and is still read.
    EXPECT_EQ(A().coins, 7);
    EXPECT_EQ(B().coins, 0);
    Leave();
    const auto stored = FromJson<Save>(Stored());
    EXPECT_EQ(stored.GetSaveEntityData("b.damaged"), "older");
    EXPECT_EQ(stored.GetSaveEntityData("b.damaged2"), R"({"fields":[]})");
}

TEST_F(Saving, OnlyTheRegisteredSaverOwnsAnEntry)
{
    Enter("savedFields: [Coffer.coins], savePolicy: [OnDestroy]");
    // The copy has the same guid as A, which registered first. Destroying the copy must therefore
    // write nothing, although the policy is OnDestroy and its coins are 9.
    SceneObject& copy = Instantiate(&ObjectAt("A"));
    copy.GetComponent<Coffer>()->coins = 9;
    DestroyNow(&copy);
    // It has been given no guid, so there is nothing to register it under.
    const Saver& nameless = ObjectAt("B").AddComponent<Saver>();

    EXPECT_FALSE(System().Record().ContainsSaveEntity("a"));
    EXPECT_FALSE(System().IsRegistered(nameless));
    A().coins = 4;
    DestroyNow(&ObjectAt("A"));
    EXPECT_THAT(System().Record().GetSaveEntityData("a"), HasSubstr(R"("d":"4")"));
}

TEST_F(Saving, TheDevelopersPersistersGiveBackWhatTheyWereGiven)
{
    LoadScene(
        "objects: [{name: P, components: {SaveDebugSerializer: {saveAssetPath: s.json}, SaveTestSerializer: "
        "{saveKey: k}}}]");
    Save save;
    for (const char* guid : {"a", "b", "c"}) {
        save.SetSaveEntityData(guid, std::string("text ") + guid);
    }
    save.ClearSaveEntityData("a");
    // Nothing has been serialized yet, and this persister answers with an error. The other one
    // gives an empty save after Remove(), as the last check shows.
    EXPECT_THROW(Get<SaveDebugSerializer>("P").Deserialize(), Error);

    for (ISaveSerializer* persister : ObjectAt("P").GetComponents<ISaveSerializer>()) {
        persister->Serialize(save);
        EXPECT_EQ(ToJson(persister->Deserialize()), R"({"saveEntities":["b","text b","c","text c"]})");
    }
    Get<SaveTestSerializer>("P").Remove();
    EXPECT_FALSE(Get<SaveTestSerializer>("P").Deserialize().ContainsSaveEntity("b"));
}

}  // namespace
}  // namespace VEXO
