// Turns a locale's modules into its bundles.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "localization/locales/ILocale.h"
#include "localization/modules/LocalizationModule.h"

namespace VEXO::Dorivaridazur {

class LocalizationModuleManager final : public Object, public ILocaleHandler {
public:
    using Parser = std::shared_ptr<const ILocalizationBundleParser<>>;

    void OnLocaleSet(const ILocale& newLocale, const ILocale& newLocaleUI) override;

    /// The locale's own modules, then those of the providers.
    std::vector<Asset<LocalizationModule>> ObtainLocalizationModules(const ILocale& of) const;
    std::vector<Asset<LocalizationModule>> ObtainLocalizationModules() const
    {
        return ObtainLocalizationModules(*localeUI);
    }
    /// Gives the same bundles every time, so that unloading a locale removes just what loading it added.
    std::vector<Asset<ILocalizationBundle>> LoadLocalizationModules(const ILocale& of);
    std::vector<Asset<ILocalizationBundle>> LoadLocalizationModules() { return LoadLocalizationModules(*localeUI); }
    /// Releases the cached bundles of the locale's modules, each of them alone.
    void UnloadLocalizationModules(const ILocale& of);
    void UnloadLocalizationModules() { UnloadLocalizationModules(*locale); }

    void RegisterModuleProvider(ILocalizationModuleProvider& provider);
    void UnregisterModuleProvider(ILocalizationModuleProvider& provider);
    void RegisterBundleParser(const Parser& parser);
    void UnregisterBundleParser(const Parser& parser);

private:
    /// A module, and an entry's place in it.
    using EntryKey = std::pair<Asset<LocalizationModule>, std::size_t>;

    Asset<ILocalizationBundle> LoadBundle(const LocalizationBundleEntry& entry, const LocalizationModule& module) const;

    Asset<const ILocale> locale;
    Asset<const ILocale> localeUI;
    std::map<EntryKey, Asset<ILocalizationBundle>> localizationBundleMap;
    std::vector<Parser> bundleParsers;
    std::vector<Handle<ILocalizationModuleProvider>> moduleProviders;
};

}  // namespace VEXO::Dorivaridazur
