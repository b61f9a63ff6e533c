#include "shell/storage/IDataStorage.h"

#include "core/Engine.h"

namespace VEXO {

std::string DamagedSideKey(const std::string& key, const std::string& text,
                           const std::function<std::optional<std::string>(const std::string&)>& held)
{
    std::string sideKey = key + ".damaged";
    for (int number = 2;; ++number) {
        if (const std::optional<std::string> kept = held(sideKey); !kept || *kept == text) {
            return sideKey;
        }
        sideKey = fmt::format("{}.damaged{}", key, number);
    }
}

void SetDamagedEntryAside(IDataStorage& storage, const std::string& key, const std::exception& cause)
{
    const std::string text = storage.GetString(key);
    const std::string sideKey = DamagedSideKey(key, text, [&](const std::string& candidate) {
        return storage.HasKey(candidate) ? std::optional(storage.GetString(candidate)) : std::nullopt;
    });
    storage.SetString(sideKey, text);
    Log::Error(fmt::format("The record {} is damaged and was copied to {}: {}", key, sideKey, cause.what()));
}

}  // namespace VEXO
