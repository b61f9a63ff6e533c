#pragma once

#include <string>
#include <vector>

#include "localization/locales/ILocale.h"

namespace VEXO::Dorivaridazur {

/// What is loaded: the interface locale alone, with its bases, or with its bases while all others are unloaded.
enum class LocaleManagementPolicy { Manual, ManualCascade, AutoCascade };
constexpr std::string_view EnumNames(LocaleManagementPolicy)
{
    return "Manual ManualCascade AutoCascade";
}

/// A locale that would be delivered separately. These are listed, never loaded.
struct RemoteLocale {
    static void Describe(TypeBuilder<RemoteLocale>& type);
    void OnBeforeSerialize() { name = locale ? locale->CultureName() : "none"; }

    std::string name;
    Asset<ILocale> locale;
    std::string assetBundleName;
};

/// The locales on offer, and those that are current at start.
class LocaleSettings final : public DataAsset {
public:
    static void Describe(TypeBuilder<LocaleSettings>& type);

    const Asset<ILocale>& DefaultLocale() const { return defaultLocale; }
    const Asset<ILocale>& DefaultLocaleUI() const { return defaultLocaleUI; }
    LocaleManagementPolicy GetLocaleManagementPolicy() const { return localeManagementPolicy; }
    const std::vector<Asset<ILocale>>& Locales() const { return locales; }
    const std::vector<RemoteLocale>& RemoteLocales() const { return remoteLocales; }
    std::vector<Asset<ILocale>> DownloadableLocales() const;

private:
    Asset<ILocale> defaultLocale;
    Asset<ILocale> defaultLocaleUI;
    LocaleManagementPolicy localeManagementPolicy = LocaleManagementPolicy::Manual;
    std::vector<Asset<ILocale>> locales;
    std::vector<RemoteLocale> remoteLocales;
};

}  // namespace VEXO::Dorivaridazur
