// The SQLite file behind the preferences.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace engine {

class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// A file that cannot be read is logged and moved aside, and gives no entries.
    Preferences::Entries Read();
    /// Stores the changed entries, and removes the changed keys that have none, in one transaction. Throws `Error`,
    /// leaving the file as it was.
    void Write(const Preferences::Entries& entries, const std::set<std::string>& changedKeys);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void Open();
    void MoveAside();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Close> database;
    /// Nothing may be written until the file is out of the way.
    bool isUnreadable = false;
};

}  // namespace engine
