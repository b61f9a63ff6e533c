#include "shell/storage/IDataStorage.h"

#include "core/Engine.h"

namespace VEXO {

void SetDamagedEntryAside(IDataStorage& storage, const std::string& key, const std::exception& cause)
{
    const std::string text = storage.GetString(key);
    std::string sideKey = key + ".damaged";
    for (int number = 2; storage.HasKey(sideKey) && storage.GetString(sideKey) != text; ++number) {
        sideKey = fmt::format("{}.damaged{}", key, number);
    }
    storage.SetString(sideKey, text);
    Log::Error(fmt::format("The record {} is damaged and was copied to {}: {}", key, sideKey, cause.what()));
}

}  // namespace VEXO
