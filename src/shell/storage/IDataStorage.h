// Where the program keeps its records between runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VEXO {

class IDataStorage {
public:
    virtual ~IDataStorage() = default;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// Harmless for a key without an entry.
    virtual void DeleteKey(const std::string& key) = 0;
    /// Deletes every preference of the application, also those that others wrote.
    virtual void DeleteAll() = 0;
    /// The keys of the index, in the order in which they were first written. A damaged index may miss some entries.
    virtual std::vector<std::string> GetAllKeys() const = 0;
    /// The keys that have an entry, whatever the index says: those of the index in its order, then the others. What
    /// must see every record, such as a check that a key is free or a wipe, reads this.
    virtual std::vector<std::string> GetStoredKeys() const = 0;
};

/// Where a text that cannot be read is kept beside `key`: the first of `key`.damaged, `key`.damaged2, ... that `held`
/// reports free, or holding that very text, so that a copy kept from an earlier run is never overwritten.
std::string DamagedSideKey(const std::string& key, const std::string& text,
                           const std::function<std::optional<std::string>(const std::string&)>& held);

/// Copies an entry that cannot be read to a side key (`key`.damaged, `key`.damaged2, ...) and logs that, so that the
/// next write under `key` destroys nothing that support might still mend.
void SetDamagedEntryAside(IDataStorage& storage, const std::string& key, const std::exception& cause);

}  // namespace VEXO
