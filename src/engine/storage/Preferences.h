// The device's preference store: named texts that last from one run to the next.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class PreferenceFile;

/// A frame's changes reach the disk together at its end, or not at all. A write that fails is logged, and tried again
/// at the end of every frame; meanwhile the changes are read from memory.
class Preferences {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Inside the data folder.
    static constexpr const char* FileName = "preferences.db";

    Preferences();
    /// Writes nothing: a clean quit has run a last end of frame by now.
    ~Preferences();

    bool Has(std::string_view key) const { return entries.contains(key); }
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    void Set(const std::string& key, std::string text);
    void Delete(const std::string& key);
    void DeleteAll();
    /// Writes the changes now. Tells whether everything is on the disk.
    bool Save();

    const Entries& All() const { return entries; }

private:
    std::unique_ptr<PreferenceFile> file;
    Entries entries;
    std::set<std::string> changedKeys;
    bool isFailing = false;
};

Preferences& GetPreferences();

}  // namespace engine
