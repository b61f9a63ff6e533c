/*
 * Keeps the localizations in a list for their order and a map from key to list position for
 * lookup; adding and removing must change both.
 */
#include "localization/bundles/LocalizationRepository.h"

namespace VEXO::Dorivaridazur::Internal {

void LocalizationRepository::Add(ILocalization localization)
{
    if (ContainsKey(localization.key)) {
        throw ArgumentError("The key " + localization.key + " is localized twice");
    }
    const auto added = localizationList.insert(localizationList.end(), std::move(localization));
    // List iterators survive other insertions and removals, so the map can hold them.
    localizationMap.emplace(added->key, added);
}

void LocalizationRepository::Remove(const std::string& key)
{
    // The extracted node still holds the list position after leaving the map.
    if (const auto entry = localizationMap.extract(key)) {
        localizationList.erase(entry.mapped());
    }
}

const ILocalization* LocalizationRepository::GetLocalization(std::string_view key) const
{
    const auto found = localizationMap.find(key);
    // The pointer is valid until that key is removed.
    return found != localizationMap.end() ? &*found->second : nullptr;
}

std::vector<std::string> LocalizationRepository::Keys() const
{
    std::vector<std::string> keys;
    std::ranges::transform(localizationList, std::back_inserter(keys), &ILocalization::key);
    return keys;
}

}  // namespace VEXO::Dorivaridazur::Internal
