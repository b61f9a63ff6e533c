#include "shell/storage/DataPersistence.h"

#include <set>

#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"

namespace VEXO::Persistence {
namespace {

constexpr const char* IndexKey = "KEYS_DATA";
constexpr char KeySeparator = '+';

}  // namespace

void DataPersistence::Open(std::string prefix)
{
    m_Prefix = std::move(prefix);
    LoadKeys();
}

void DataPersistence::SetString(const std::string& key, const std::string& value)
{
    GetPreferences().Set(Prefix(key), value);
    if (std::ranges::find(m_LKeys, key) == m_LKeys.end()) {
        m_LKeys.push_back(key);
        SaveKeys();
    }
}

std::string DataPersistence::GetString(const std::string& key, const std::string& defaultValue) const
{
    return GetPreferences().Get(Prefix(key), defaultValue);
}

bool DataPersistence::HasKey(const std::string& key) const
{
    return GetPreferences().Has(Prefix(key));
}

void DataPersistence::DeleteKey(const std::string& key)
{
    if (!HasKey(key)) {
        return;
    }
    GetPreferences().Delete(Prefix(key));
    if (const auto listed = std::ranges::find(m_LKeys, key); listed != m_LKeys.end()) {
        m_LKeys.erase(listed);
    }
    SaveKeys();
}

void DataPersistence::DeleteAll()
{
    GetPreferences().DeleteAll();
    m_LKeys.clear();
    SaveKeys();
}

std::vector<std::string> DataPersistence::GetStoredKeys() const
{
    std::vector<std::string> keys;
    std::set<std::string, std::less<>> listed;
    for (const std::string& key : m_LKeys) {
        if (HasKey(key) && listed.insert(key).second) {
            keys.push_back(key);
        }
    }
    const std::string index = Prefix(IndexKey);
    for (const auto& [entry, text] : GetPreferences().All()) {
        if (entry.starts_with(m_Prefix) && entry != index && !listed.contains(entry.substr(m_Prefix.size()))) {
            keys.push_back(entry.substr(m_Prefix.size()));
        }
    }
    return keys;
}

void DataPersistence::ForceSave()
{
    GetPreferences().Save();
}

void DataPersistence::LoadKeys()
{
    // An empty index reads as one empty key, which stored indexes that begin with the separator already contain.
    if (HasKey(IndexKey)) {
        m_LKeys = Split(GetString(IndexKey), KeySeparator);
    }
}

void DataPersistence::SaveKeys()
{
    GetPreferences().Set(Prefix(IndexKey), Join(m_LKeys, std::string(1, KeySeparator)));
}

}  // namespace VEXO::Persistence
