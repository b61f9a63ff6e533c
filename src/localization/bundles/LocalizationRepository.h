#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localization/bundles/LocalizationBundle.h"

namespace VEXO::Dorivaridazur::Internal {

/// The loaded localizations of one locale and one value type.
class LocalizationRepository {
public:
    /// Throws `ArgumentError` for a key that is already there.
    void Add(ILocalization localization);
    /// An absent key is no error.
    void Remove(const std::string& key);

    bool ContainsKey(std::string_view key) const { return localizationMap.contains(key); }
    /// Null when absent.
    const ILocalization* GetLocalization(std::string_view key) const;
    /// These two are in order of adding.
    const std::list<ILocalization>& Localizations() const { return localizationList; }
    std::vector<std::string> Keys() const;

private:
    std::list<ILocalization> localizationList;
    std::map<std::string, std::list<ILocalization>::const_iterator, std::less<>> localizationMap;
};

}  // namespace VEXO::Dorivaridazur::Internal
