/*
 * Describes the concrete bundles to reflection and searches the text bundle by key.
 */
#include "localization/bundles/LocalizationBundle.h"

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Sprite.h"

namespace VEXO::Dorivaridazur {

void LocalizationTextBundle::Describe(TypeBuilder<LocalizationTextBundle>& type)
{
    // Inside the class the bare template name means its own base, here
    // `LocalizationBundle<std::string>`, whose description adds the `localizations` field.
    type.Base<LocalizationBundle>();
}

bool LocalizationTextBundle::ContainsKey(std::string_view key) const
{
    // A linear scan that compares keys only; an empty bundle gives false.
    return std::ranges::find(localizations, key, &LocalizationText::key) != localizations.end();
}

void LocalizationFontBundle::Describe(TypeBuilder<LocalizationFontBundle>& type)
{
    type.Base<LocalizationBundle>();
}

void LocalizationSpriteBundle::Describe(TypeBuilder<LocalizationSpriteBundle>& type)
{
    type.Base<LocalizationBundle>();
}

void LocalizationAudioClipBundle::Describe(TypeBuilder<LocalizationAudioClipBundle>& type)
{
    type.Base<LocalizationBundle>();
}

}  // namespace VEXO::Dorivaridazur
