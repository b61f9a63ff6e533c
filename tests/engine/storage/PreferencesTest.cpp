#include <sqlite3.h>

#include <fstream>

#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PreferencesTest : public EngineTest {
protected:
    std::string File() const { return DataFolder() / Preferences::FileName; }

    /// Reaches the file behind the game's back.
    void RunSql(const std::string& sql)
    {
        sqlite3* database = nullptr;
        sqlite3_open(File().c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    void Store(const Preferences::Entries& entries)
    {
        GetPreferences().DeleteAll();
        for (const auto& [key, text] : entries) {
            GetPreferences().Set(key, text);
        }
    }
};

TEST_F(PreferencesTest, AnyTextOutlastsARestart)
{
    const Preferences::Entries entries = {
        {"", "no key"}, {"empty", ""}, {"'; DROP TABLE preferences; --", std::string("é\0\xFF", 4)}, {"n", "007"}};
    Store(entries);
    GetPreferences().Set("gone", "soon");
    RunFrames();
    GetPreferences().Delete("gone");
    Restart();

    EXPECT_EQ(GetPreferences().All(), entries);
    EXPECT_EQ(GetPreferences().Get("empty", "fallback"), "");
    EXPECT_EQ(GetPreferences().Get("gone", "fallback"), "fallback");
}

TEST_F(PreferencesTest, ACrashLosesOnlyTheUnfinishedFrame)
{
    GetPreferences().Set("frame", "ended");
    RunFrames();
    GetPreferences().Set("asked", "saved");
    GetPreferences().Save();
    Store({{"late", "lost"}});
    Crash();
    EXPECT_EQ(GetPreferences().All(), (Preferences::Entries{{"asked", "saved"}, {"frame", "ended"}}));
}

TEST_F(PreferencesTest, AWriteThatFailsAtAnyStepLeavesEverythingOld)
{
    const Preferences::Entries old = {{"a", "old"}, {"b", "old"}, {"c", "old"}};
    for (const char* step : {"DELETE ON preferences WHEN OLD.key = 'a'", "DELETE ON preferences WHEN OLD.key = 'c'",
                             "INSERT ON preferences WHEN NEW.key = 'b'", "INSERT ON preferences WHEN NEW.key = 'd'"}) {
        Store(old);
        RunFrames();
        RunSql(fmt::format("CREATE TRIGGER fault BEFORE {} BEGIN SELECT RAISE(FAIL, 'disk full'); END", step));
        Store({{"b", "new"}, {"d", "new"}});
        RunFrames();
        Crash();
        EXPECT_TRUE(TakeError("disk full")) << step;
        EXPECT_EQ(GetPreferences().All(), old) << step;
        RunSql("DROP TRIGGER fault");
    }
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain)
{
    Store({{"a", "old"}, {"b", "old"}});
    RunFrames();
    RunSql("CREATE TRIGGER fault BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    Store({{"b", "new"}});
    RunFrames(5);
    EXPECT_FALSE(GetPreferences().Save());
    EXPECT_EQ(GetPreferences().Get("b"), "new");
    EXPECT_EQ(CountLogged("disk full"), 1);
    TakeError("disk full");

    RunSql("DROP TRIGGER fault");
    RunFrames();
    Crash();
    EXPECT_EQ(GetPreferences().All(), (Preferences::Entries{{"b", "new"}}));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAside)
{
    for (const std::string number : {"1", "2"}) {
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::remove(File() + suffix);
        }
        std::ofstream(File()) << "This is not a database, but it may be all that is left of one: " << number;
        EXPECT_TRUE(GetPreferences().All().empty());
        EXPECT_TRUE(TakeError("cannot be read"));
        GetPreferences().Set("run", number);
        Restart();
    }
    EXPECT_EQ(GetPreferences().Get("run"), "2");
    EXPECT_THAT(ReadFile(File() + ".unreadable-1").value_or(""), testing::EndsWith("left of one: 1"));
    EXPECT_THAT(ReadFile(File() + ".unreadable-2").value_or(""), testing::EndsWith("left of one: 2"));
}

}  // namespace
