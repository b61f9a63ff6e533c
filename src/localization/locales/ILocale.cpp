/*
 * Declares the content fields of a locale asset, builds its culture on first request and follows
 * its links to base locales. The culture is derived from the culture name and is not among the
 * declared fields.
 */
#include "localization/locales/ILocale.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "localization/modules/LocalizationModule.h"

namespace VEXO::Dorivaridazur {

void ILocale::Describe(TypeBuilder<ILocale>& type)
{
    type.Base<DataAsset>()
        .Field("displayName", &ILocale::displayName)
        .Field("cultureName", &ILocale::cultureName)
        .Field("baseLocale", &ILocale::baseLocale)
        .Field("flagSmall", &ILocale::flagSmall)
        .Field("flagMedium", &ILocale::flagMedium)
        .Field("flagBig", &ILocale::flagBig)
        .Field("localizationModules", &ILocale::localizationModules);
}

const CultureInfo& ILocale::GetCultureInfo() const
{
    // If the name is unknown, emplace throws and the cache stays empty, so the next call tries
    // again.
    return cultureInfo ? *cultureInfo : cultureInfo.emplace(cultureName);
}

std::vector<const ILocale*> ILocale::Chain() const
{
    // If fr-CA has base fr-FR and that points back to fr-CA, the result is fr-CA, fr-FR: the walk
    // ends at the first repeat.
    std::vector<const ILocale*> chain;
    // Content that links the bases in a ring must not hang the game.
    for (const ILocale* next = this; next != nullptr && std::ranges::find(chain, next) == chain.end();
         next = next->baseLocale) {
        chain.push_back(next);
    }
    return chain;
}

}  // namespace VEXO::Dorivaridazur
