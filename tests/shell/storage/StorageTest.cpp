/*
 * Checks the key-value stores that lie over the preferences. A store puts its prefix before each
 * key and keeps an index of its keys, joined by plus signs, under KEYS_DATA; listing the keys
 * depends on that index, so the tests compare it with the entries themselves. The cases go through
 * a restart, a wiped start and damaged texts.
 */
#include "engine/storage/Preferences.h"
#include "shell/storage/DataPersistence.h"
#include "support/EngineTest.h"

namespace VEXO {
namespace {

using testing::ElementsAre;
using DataStorage = EngineTest;

TEST_F(DataStorage, KeepsValuesAndTheirIndexBehindThePrefix)
{
    {
        DataPersistence2 store;
        store.Initialize("Game/");
        // Setting b twice keeps its first place in the index, so b, a, gone, b ends as b+a once
        // gone is deleted.
        for (const char* key : {"b", "a", "gone", "b"}) {
            store.SetString(key, std::string("value of ") + key);
        }
        store.DeleteKey("gone");
        store.DeleteKey("never there");
    }
    Restart();

    EXPECT_EQ(GetPreferences().Get("Game/KEYS_DATA"), "b+a");
    EXPECT_EQ(GetPreferences().Get("Game/a"), "value of a");
    const Persistence::DataPersistence store("Game/");
    EXPECT_THAT(store.GetAllKeys(), ElementsAre("b", "a"));
    EXPECT_EQ(store.GetString("gone", "default"), "default");
    // The default store uses another prefix and does not see this key.
    EXPECT_FALSE(::DataPersistence().HasKey("a"));

    // An index that lost a key, or lists one without an entry, does not hide what is stored.
    GetPreferences().Set("Game/KEYS_DATA", "a+gone+a");
    GetPreferences().Set("Games/b", "another store's");
    const Persistence::DataPersistence damaged("Game/");
    // The repeated a is listed once, gone is dropped for want of an entry, and b is found although
    // the index lost it. Games/b does not begin with Game/ and stays out.
    EXPECT_THAT(damaged.GetStoredKeys(), ElementsAre("a", "b"));
}

TEST_F(DataStorage, AFreshStartWipesEveryPreferenceAndLeavesAnEmptyKey)
{
    ::DataPersistence().SetString("old", "1");
    ASSERT_TRUE(GetPreferences().Has("VEXO_QEX/old"));
    WriteContent("Fresh.yaml",
                 "{type: CastelluneSettings, dataStorageSettings: {freshStart: true, dataStoragePrefix: P}}");

    LoadScene(
        "objects: [{name: A, components: {SettingsInstaller: {masterSettings: Fresh}, DataStorageInstaller: {}}}]");

    EXPECT_THAT(GetPreferences().All(), ElementsAre(testing::Pair("PKEYS_DATA", "")));
    Persistence::DataPersistence("P").SetString("new", "1");
    // The wipe left an empty index and not a missing one, so the first new name is joined to it
    // with a plus sign.
    EXPECT_EQ(GetPreferences().Get("PKEYS_DATA"), "+new");
}

TEST_F(DataStorage, NeverOverwritesOneDamagedTextWithAnother)
{
    DataPersistence2 store;
    // The repeated first text is recognised and makes no new copy, whereas second gets the next
    // free name.
    for (const char* text : {"first", "first", "second"}) {
        store.SetString("list", text);
        SetDamagedEntryAside(store, "list", FormatError("cut short"));
    }

    EXPECT_THAT(store.GetAllKeys(), ElementsAre("list", "list.damaged", "list.damaged2"));
    EXPECT_EQ(store.GetString("list.damaged"), "first");
    EXPECT_TRUE(TakeError("cut short"));
}

}  // namespace
}  // namespace VEXO
