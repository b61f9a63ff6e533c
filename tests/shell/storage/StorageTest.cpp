#include "engine/storage/Preferences.h"
#include "shell/storage/AnyRecord.h"
#include "shell/storage/DataPersistence.h"
#include "shell/storage/Serializors.h"
#include "support/EngineTest.h"

namespace VEXO {
namespace {

using testing::ElementsAre;
using DataStorage = EngineTest;
using Serializors = EngineTest;

TEST_F(DataStorage, KeepsValuesAndTheirIndexBehindThePrefix)
{
    {
        DataPersistence2 store;
        store.Initialize("Game/");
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
    EXPECT_FALSE(::DataPersistence().HasKey("a"));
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
    EXPECT_EQ(GetPreferences().Get("PKEYS_DATA"), "+new");
}

TEST_F(DataStorage, NeverOverwritesOneDamagedTextWithAnother)
{
    DataPersistence2 store;
    for (const char* text : {"first", "first", "second"}) {
        store.SetString("list", text);
        SetDamagedEntryAside(store, "list", FormatError("cut short"));
    }

    EXPECT_THAT(store.GetAllKeys(), ElementsAre("list", "list.damaged", "list.damaged2"));
    EXPECT_EQ(store.GetString("list.damaged"), "first");
    EXPECT_TRUE(TakeError("cut short"));
}

struct Medal {
    static void Describe(TypeBuilder<Medal>& type) { type.Field("rank", &Medal::rank); }
    int rank = 0;
};

struct Cabinet {
    static void Describe(TypeBuilder<Cabinet>& type)
    {
        type.Field("ticks", &Cabinet::ticks).Field("prize", &Cabinet::prize);
    }
    std::int64_t ticks = 638396640000000001;
    AnyRecord prize;
};

TEST_F(Serializors, DifferOnlyInAFieldOfUndeclaredType)
{
    Register<Medal>("Medal");
    Cabinet cabinet;
    EXPECT_EQ(JsonSerializor().Serialize(cabinet), R"({"ticks":638396640000000001,"prize":null})");
    cabinet.prize.Set(Medal{2});

    const std::string text = JsonSerializor().Serialize(cabinet);
    auto copy = JsonSerializor().Deserialize<Cabinet>(text);

    EXPECT_EQ(text, R"({"ticks":638396640000000001,"prize":{"$type":"Medal","rank":2}})");
    EXPECT_EQ(JsonSerializor().Serialize(copy), text) << "a record that nobody asked for is passed on";
    EXPECT_EQ(copy.prize.Get<Cabinet>(), nullptr);
    ASSERT_NE(copy.prize.Get<Medal>(), nullptr);
    EXPECT_EQ(copy.prize.Get<Medal>()->rank, 2);
    EXPECT_EQ(JsonUtilitySerializor().Serialize(cabinet), R"({"ticks":638396640000000001})");
    EXPECT_NE(JsonSerializor::Beautify(text), text);
    EXPECT_EQ(JsonSerializor::Minify(JsonSerializor::Beautify(text)), text);

    cabinet.ticks += 2;
    const BsonSerializor bson;
    EXPECT_EQ(bson.ByteArrayToObj<Cabinet>(bson.ObjectToByteArray(cabinet)).ticks, cabinet.ticks);
}

TEST_F(Serializors, ThrowForDamagedTextAndOnlyOneLogsIt)
{
    EXPECT_THROW(JsonUtilitySerializor().Deserialize<Medal>("{oops"), FormatError);
    EXPECT_FALSE(TakeError(""));
    EXPECT_THROW(JsonSerializor().Deserialize<Medal>("{oops"), FormatError);
    EXPECT_TRUE(TakeError("Deserialization exception : Data : {oops "));
}

}  // namespace
}  // namespace VEXO
