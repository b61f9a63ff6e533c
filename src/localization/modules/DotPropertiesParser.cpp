/*
 * Turns a loaded text asset into a bundle by splitting its text into key and text pairs and adding
 * them one by one. Both parse methods share this path: one hands the bundle over as one of
 * strings, the other as the plain interface.
 */
#include "localization/modules/DotPropertiesParser.h"

#include "core/text/KeyValueText.h"
#include "engine/content/Resources.h"
#include "localization/bundles/LocalizationBundle.h"

namespace VEXO::Dorivaridazur {

void LocalizationTextBundleDotPropertiesParser::Describe(TypeBuilder<LocalizationTextBundleDotPropertiesParser>& type)
{
    type.Implements<ILocalizationBundleParser<>>();
}

Asset<LocalizationBundle<std::string>> LocalizationTextBundleDotPropertiesParser::ParseGeneric(
    const std::string& bundlePath) const
{
    const auto bundle = GetResources().Create<LocalizationTextBundle>();
    const auto file = GetResources().Load<TextAsset>(bundlePath);
    // The null test comes first because the second test reads through the handle.
    if (!file || file->text.empty()) {
        Log::Error("No text found for resource: " + bundlePath);
        return bundle;
    }
    for (auto& [key, text] : KeyValueText::Parse(file->text)) {
        bundle->AddText(std::move(key), std::move(text));
    }
    return bundle;
}

Asset<ILocalizationBundle> LocalizationTextBundleDotPropertiesParser::Parse(const std::string& bundlePath) const
{
    return ParseGeneric(bundlePath);
}

}  // namespace VEXO::Dorivaridazur
