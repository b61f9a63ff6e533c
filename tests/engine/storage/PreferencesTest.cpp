/*
 * Checks that preferences outlast restarts and crashes, and that a write which fails leaves the
 * old file whole. Changes are held in memory and written at the end of a frame, by Save or by a
 * proper restart. Crash drops whatever is unwritten, so reading after it shows what the file
 * holds. Faults come from outside: SQL triggers, a limit on file sizes, a folder without write
 * permission and files that are no database.
 */
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// Files may not grow past a size, as on a disk that is full. A write past it fails instead of ending the program.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process. It is ignored before the limit drops, so that no write
    // can meet the limit while the signal is still deadly.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        // Only the soft limit is lowered. Lowering the hard one could not be undone without
        // privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    void (*oldHandler)(int);
};

/// The folder and its files may be read but not changed, even by an administrator, who could otherwise write anyway.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder))
    {
        // First of all, since with these capabilities the kernel would let an administrator write
        // whatever the permissions say.
        Capabilities(false);
        // Goes through the member, because the parameter of the same name has been moved from.
        for (const auto& entry : fs::directory_iterator(this->folder)) {
            fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        }
        fs::permissions(this->folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder()
    {
        Capabilities(true);
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        }
    }

private:
    /// Only this thread's effective set changes, and what it may raise again stays.
    static void Capabilities(bool overriding)
    {
        // Process id 0 means the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
        syscall(SYS_capget, &header, data.data());
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            // The sets are split into words of 32 bits: the quotient picks the word and the
            // remainder the bit.
            const std::uint32_t bit = 1U << (capability % 32);
            auto& effective = data[static_cast<std::size_t>(capability / 32)].effective;
            // Raising is masked by the permitted set, because capset refuses an effective
            // capability that is not permitted. For an ordinary user nothing is raised.
            effective = overriding ? effective | (data[static_cast<std::size_t>(capability / 32)].permitted & bit)
                                   : effective & ~bit;
        }
        syscall(SYS_capset, &header, data.data());
    }

    fs::path folder;
};

class PreferencesTest : public EngineTest {
protected:
    std::string File() const { return DataFolder() / Preferences::FileName; }

    /// Reaches the file behind the game's back.
    void RunSql(const std::string& sql)
    {
        // Uses a connection of its own, closed after each call. A trigger made here is stored in
        // the file, so it also acts on the writes of the game.
        sqlite3* database = nullptr;
        sqlite3_open(File().c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    void Store(const Preferences::Entries& entries)
    {
        // Replaces everything, and only in memory: nothing is written until a frame ends or
        // something saves.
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
    // The key is already in the file by now, so the restart has to write its removal too.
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
    // This also deletes the two saved keys, but only in memory. The crash drops the deletion
    // together with the new entry, and both keys come back.
    Store({{"late", "lost"}});
    Crash();
    EXPECT_EQ(GetPreferences().All(), (Preferences::Entries{{"asked", "saved"}, {"frame", "ended"}}));
}

TEST_F(PreferencesTest, AWriteThatFailsAtAnyStepLeavesEverythingOld)
{
    const Preferences::Entries old = {{"a", "old"}, {"b", "old"}, {"c", "old"}};
    // Going from a, b, c to b, d, this breaks the write at keys that vanish, at one that changes
    // and at one that is new, so some steps have already succeeded when others fail.
    for (const char* step : {"DELETE ON preferences WHEN OLD.key = 'a'", "DELETE ON preferences WHEN OLD.key = 'c'",
                             "INSERT ON preferences WHEN NEW.key = 'b'", "INSERT ON preferences WHEN NEW.key = 'd'"}) {
        Store(old);
        RunFrames();
        // Unlike ABORT, FAIL does not undo what the statement has done so far, and it leaves the
        // transaction open. The old entries survive only if the writer rolls back.
        RunSql(fmt::format("CREATE TRIGGER fault BEFORE {} BEGIN SELECT RAISE(FAIL, 'disk full'); END", step));
        Store({{"b", "new"}, {"d", "new"}});
        RunFrames();
        Crash();
        EXPECT_TRUE(TakeError("disk full")) << step;
        EXPECT_EQ(GetPreferences().All(), old) << step;
        // The next round stores its old entries first, which the trigger would block, and creates
        // a trigger of the same name.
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
    // By now five frames and this call have failed to write, yet the log below has the message
    // once.
    EXPECT_FALSE(GetPreferences().Save());
    EXPECT_EQ(GetPreferences().Get("b"), "new");
    EXPECT_EQ(CountLogged("disk full"), 1);
    TakeError("disk full");

    RunSql("DROP TRIGGER fault");
    // Nothing was set since the failure, so this frame writes only because the change is still
    // waiting.
    RunFrames();
    Crash();
    EXPECT_EQ(GetPreferences().All(), (Preferences::Entries{{"b", "new"}}));
}

TEST_F(PreferencesTest, AFullDiskIsLoggedAndKeepsTheOldFile)
{
    const Preferences::Entries old = {{"save", "old"}};
    Store(old);
    Restart();
    std::uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(DataFolder())) {
        largest = std::max(largest, entry.file_size());
    }
    {
        // Leaves 1 KiB of growth above the largest file present, far too little for the 1 MiB
        // text.
        const FileSizeLimit full(largest + 1024);
        Store({{"save", std::string(1 << 20, 'n')}});
        RunFrames(3);
        EXPECT_EQ(CountLogged("cannot be written"), 1);
        EXPECT_TRUE(TakeError("cannot be written"));
        EXPECT_EQ(GetPreferences().Get("save").size(), 1U << 20);
        // Crashes while the limit still holds, so the new text gets no later chance to be written.
        Crash();
    }
    EXPECT_EQ(GetPreferences().All(), old);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsLoggedAndKeepsTheOldFile)
{
    const Preferences::Entries old = {{"save", "old"}, {"name", "Ada"}};
    Store(old);
    Restart();
    {
        const ReadOnlyFolder locked(DataFolder());
        // Brings the preferences up anew while the folder is locked, so that they must read a file
        // they cannot write.
        Crash();
        EXPECT_EQ(GetPreferences().All(), old);
        GetPreferences().Set("save", "new");
        RunFrames(3);
        EXPECT_TRUE(TakeError("cannot be written"));
        EXPECT_EQ(GetPreferences().Get("save"), "new");
        // Even a proper restart cannot write here, so the new value is lost and the old ones
        // return.
        Restart();
        EXPECT_EQ(GetPreferences().All(), old);
    }
    GetPreferences().Set("save", "new");
    Restart();
    EXPECT_EQ(GetPreferences().Get("save"), "new");
    // A file that cannot be written is not one that cannot be read, so it must not have been put
    // aside.
    EXPECT_FALSE(fs::exists(File() + ".unreadable-1"));
}

TEST_F(PreferencesTest, EveryUnreadableFileIsKeptAside)
{
    for (const std::string number : {"1", "2"}) {
        // SQLite keeps recent changes in these side files. Left over from the round before, they
        // would no longer belong to the file written next.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::remove(File() + suffix);
        }
        std::ofstream(File()) << "This is not a database, but it may be all that is left of one: " << number;
        EXPECT_TRUE(GetPreferences().All().empty());
        EXPECT_TRUE(TakeError("cannot be read"));
        GetPreferences().Set("run", number);
        // The run number now goes into a fresh database, which the second round overwrites with a
        // broken file again.
        Restart();
    }
    EXPECT_EQ(GetPreferences().Get("run"), "2");
    // Each broken file ends in its round's number, which shows that the second was put beside the
    // first and did not replace it.
    EXPECT_THAT(ReadFile(File() + ".unreadable-1").value_or(""), testing::EndsWith("left of one: 1"));
    EXPECT_THAT(ReadFile(File() + ".unreadable-2").value_or(""), testing::EndsWith("left of one: 2"));
}

}  // namespace
