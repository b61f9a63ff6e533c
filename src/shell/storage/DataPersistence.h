// Data storage over the device's preferences. Every key is written behind a prefix, and since the preferences cannot
// be listed, the keys are also kept in the entry "KEYS_DATA", joined by "+".
#pragma once

#include "core/Engine.h"
#include "shell/storage/IDataStorage.h"

namespace VEXO {
namespace Persistence {

/// The store whose prefix is fixed at construction.
class DataPersistence : public Object, public IDataStorage {
public:
    explicit DataPersistence(std::string prefix) { Open(std::move(prefix)); }

    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> GetAllKeys() const override { return m_LKeys; }
    std::vector<std::string> GetStoredKeys() const override;

    /// Writes the preferences to the device now, rather than at the end of the frame.
    void ForceSave();

protected:
    DataPersistence() = default;
    void Open(std::string prefix);

private:
    std::string Prefix(const std::string& key) const { return m_Prefix + key; }
    void LoadKeys();
    void SaveKeys();

    std::vector<std::string> m_LKeys;
    std::string m_Prefix;
};

}  // namespace Persistence

/// The store that the container makes; it gets its prefix later.
class DataPersistence2 final : public Persistence::DataPersistence {
public:
    void Initialize(std::string prefix) { Open(std::move(prefix)); }
};

}  // namespace VEXO

/// The older framework's store.
class DataPersistence final : public VEXO::Persistence::DataPersistence {
public:
    DataPersistence() : VEXO::Persistence::DataPersistence("VEXO_QEX/") {}
};
