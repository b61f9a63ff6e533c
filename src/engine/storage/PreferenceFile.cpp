/*
 * Reads all preferences from an SQLite table in one go, and later writes the changed ones back.
 * Read closes its connection; the first Write opens another and keeps it until a write fails or
 * the file disappears. Either can find the file damaged and set `isUnreadable`, and Write then
 * moves the file aside before it stores anything.
 */
#include "engine/storage/PreferenceFile.h"

#include <sqlite3.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// Long enough for a game that is still quitting to let go of the file.
constexpr int StartUpPatienceMilliseconds = 5000;

// Takes the message and code at once, because later calls on the connection replace them and Write
// closes it while handling the error.
struct DatabaseError : Error {
    explicit DatabaseError(sqlite3* database) : Error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database)
    {
        // If this fails, SQLite leaves `statement` null, so nothing is left to finalize although
        // the destructor will not run.
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    /// Tells whether there is another row.
    bool Step() { return Check(sqlite3_step(statement)) == SQLITE_ROW; }

    std::string Column(int index) const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        // The length comes from SQLite, so a text with zero bytes in it stays whole. A null
        // pointer with length 0 gives an empty string.
        return {bytes, bytes + sqlite3_column_bytes(statement, index)};
    }

    void Run(std::initializer_list<std::string_view> arguments = {})
    {
        int index = 0;
        for (const std::string_view text : arguments) {
            // Parameters count from 1, hence the increment first. SQLITE_STATIC makes no copy, so
            // the texts must last until the statement has run.
            Check(sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        while (Step()) {
        }
        // Lets the same statement run again with other arguments, as Write does for each key.
        sqlite3_reset(statement);
    }

private:
    int Check(int result) const
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw DatabaseError(database);
        }
        return result;
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

void PreferenceFile::Close::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that has unfinalized statements. Write's statements
    // live inside its try block, so they are gone before a handler closes the connection.
    sqlite3_close(connection);
}

Preferences::Entries PreferenceFile::Read()
{
    Preferences::Entries entries;
    try {
        if (std::filesystem::exists(path)) {
            Open();
            // This wait holds for the read alone. Write's connection has no timeout, so a locked
            // file makes it fail at once, and Preferences tries again later.
            sqlite3_busy_timeout(database.get(), StartUpPatienceMilliseconds);
            // A first write that was cut short leaves a sound file without the table.
            if (Statement(database.get(), "SELECT 1 FROM sqlite_schema").Step()) {
                for (Statement rows(database.get(), "SELECT key, value FROM preferences"); rows.Step();) {
                    entries[rows.Column(0)] = rows.Column(1);
                }
            }
        }
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The preferences in {} cannot be read: {}", path.string(), error.what()));
        // Drops the rows read before the error. The flag is set before the move, which clears it
        // on success; if the move fails, Write tries it again.
        entries.clear();
        isUnreadable = true;
        Log::Guard([this] { MoveAside(); });
    }
    // Without a connection, the first Write sets up a new one and stores every entry.
    database.reset();
    return entries;
}

void PreferenceFile::Write(const Preferences::Entries& entries, const std::set<std::string>& changedKeys)
{
    try {
        if (isUnreadable) {
            MoveAside();
        }
        // A new connection may be to a new file, which needs everything.
        const bool writesAll = !database || !std::filesystem::exists(path);
        if (writesAll) {
            std::filesystem::create_directories(path.parent_path());
            Open();
            // With a write-ahead log, a commit that survives a power cut takes one sync instead of three.
            Statement(database.get(), "PRAGMA journal_mode = WAL").Run();
            Statement(database.get(), "PRAGMA synchronous = FULL").Run();
        }
        // Takes the write lock now, so that a file locked by another connection fails here, before
        // any change.
        Statement(database.get(), "BEGIN IMMEDIATE").Run();
        Statement(database.get(), "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)")
            .Run();
        // Every changed key is removed, and those that still have an entry are stored again. With
        // changed keys a and b and entries a and c, b disappears, a is replaced, and c is left
        // alone unless everything is written.
        Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changedKeys) {
            remove.Run({key});
        }
        Statement store(database.get(), "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        for (const auto& [key, text] : entries) {
            if (writesAll || changedKeys.contains(key)) {
                store.Run({key, text});
            }
        }
        Statement(database.get(), "COMMIT").Run();
    } catch (const DatabaseError& error) {
        // Only damage gets the file moved aside; after a full disk or a lock it stays in place for
        // the next try.
        isUnreadable = error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB;
        // Closing rolls the transaction back.
        database.reset();
        throw;
    } catch (const std::filesystem::filesystem_error& error) {
        database.reset();
        // Turned into an Error because that is what Preferences::Save catches.
        throw Error(error.what());
    }
}

void PreferenceFile::Open()
{
    database.reset();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it gets closed and its message can still be read.
    database.reset(connection);
    if (result != SQLITE_OK) {
        throw DatabaseError(connection);
    }
    // Closing must not write into, or delete the log of, a file that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void PreferenceFile::MoveAside()
{
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        // Tries "preferences.db.unreadable-1", then "-2" and so on, until a name is free.
        aside = fmt::format("{}.unreadable-{}", path.string(), number);
    }
    // A log left behind could be taken for that of the next database. The database itself goes
    // last: the search above checks its name alone, so a move that broke off earlier picks the
    // same number again.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (std::filesystem::exists(path.string() + suffix)) {
            std::filesystem::rename(path.string() + suffix, aside + suffix);
        }
    }
    isUnreadable = false;
    Log::Warning("The unreadable preferences were moved to " + aside);
}

}  // namespace engine
