/*
 * Declares the fields of the locale settings and of their remote entries for reflection, and
 * extracts the locales of the remote entries.
 */
#include "localization/locales/LocaleSettings.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Dorivaridazur {

void RemoteLocale::Describe(TypeBuilder<RemoteLocale>& type)
{
    // The hook overwrites name with the culture name of the linked locale, or "none", before each
    // save, so a name typed by hand does not last.
    type.Field("name", &RemoteLocale::name)
        .Field("locale", &RemoteLocale::locale)
        .Field("assetBundleName", &RemoteLocale::assetBundleName)
        .BeforeSerialize(&RemoteLocale::OnBeforeSerialize);
}

void LocaleSettings::Describe(TypeBuilder<LocaleSettings>& type)
{
    type.Base<DataAsset>()
        .Field("defaultLocale", &LocaleSettings::defaultLocale)
        .Field("defaultLocaleUI", &LocaleSettings::defaultLocaleUI)
        .Field("localeManagementPolicy", &LocaleSettings::localeManagementPolicy)
        .Field("locales", &LocaleSettings::locales)
        .Field("remoteLocales", &LocaleSettings::remoteLocales);
}

std::vector<Asset<ILocale>> LocaleSettings::DownloadableLocales() const
{
    std::vector<Asset<ILocale>> downloadable;
    // One element per remote entry, in the same order; an entry without a locale yields an empty
    // one.
    std::ranges::transform(remoteLocales, std::back_inserter(downloadable), &RemoteLocale::locale);
    return downloadable;
}

}  // namespace VEXO::Dorivaridazur
