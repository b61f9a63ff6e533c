/*
 * Derives from an entry's stored path and type name what loading its bundle needs: a resource
 * path, an extension and a value type. Nothing is cached, so each answer follows the fields as
 * they are.
 */
#include "localization/modules/LocalizationModule.h"

#include <filesystem>

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"
#include "localization/system/DorivaridazurUtils.h"

namespace VEXO::Dorivaridazur {

void LocalizationBundleEntry::Describe(TypeBuilder<LocalizationBundleEntry>& type)
{
    using Entry = LocalizationBundleEntry;
    type.Field("localizationBundleMode", &Entry::localizationBundleMode)
        .Field("localizationBundlePath", &Entry::localizationBundlePath)
        .Field("localizationTypeName", &Entry::localizationTypeName)
        .Field("localizationBundle", &Entry::localizationBundle)
        .Field("externalLocalizationBundleFormat", &Entry::externalLocalizationBundleFormat);
}

std::string LocalizationBundleEntry::LocalizationBundleResourcePath() const
{
    constexpr std::string_view Marker = "/Resources/";
    const std::string& path = localizationBundlePath;
    const auto marked = path.find(Marker);
    // For "Assets/Resources/Texts/en.txt" the marker is at 6, so the cut is at 6 + 11 = 17 and
    // leaves "Texts/en.txt". Without the marker the cut is at 10, the length of "Resources/".
    const auto start = marked != std::string::npos ? marked + Marker.size() : Marker.size() - 1;
    // `substr` throws when it starts past the end, so a shorter path is clamped and gives an empty
    // string.
    const std::string inside = path.substr(std::min(start, path.size()));
    // With an empty extension the text to remove would be a lone dot, which folder names may hold.
    return Extension().empty() ? inside : ReplaceAll(inside, "." + Extension(), "");
}

std::string LocalizationBundleEntry::Extension() const
{
    const std::string dotted = std::filesystem::path(localizationBundlePath).extension();
    return dotted.empty() ? dotted : dotted.substr(1);
}

const std::type_info* LocalizationBundleEntry::LocalizationType() const
{
    return DorivaridazurUtils::GetLocalizationType(localizationTypeName);
}

void LocalizationModule::Describe(TypeBuilder<LocalizationModule>& type)
{
    type.Base<DataAsset>().Field("localizationBundleEntries", &LocalizationModule::localizationBundleEntries);
}

}  // namespace VEXO::Dorivaridazur
