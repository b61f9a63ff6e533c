/*
 * Enters the localization types in the registry it is given, each under a name written out as a
 * string. The strings are independent of the C++ identifiers, so renaming a class does not rename
 * its entry; the two have to be changed together. Nothing is kept here between calls.
 */
#include "localization/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "localization/choice/LocaleChoiceManager.h"
#include "localization/choice/LocaleChoiceSaver.h"
#include "localization/locales/LocaleSettings.h"
#include "localization/localizers/AudioSourceClipLocalizer.h"
#include "localization/modules/DotPropertiesParser.h"
#include "localization/system/LocalizationSystem.h"

namespace VEXO::Castellune {

void RegisterLocalizationTypes(engine::TypeRegistry& types)
{
    using namespace Dorivaridazur;
    types.Add<ILocale>("ILocale");
    types.Add<LocaleSettings>("LocaleSettings");
    types.Add<LocalizationModule>("LocalizationModule");
    // Text, font, sprite and audio clip each have a bundle, a manager and a plugin. A further kind
    // of resource would need the same three rows.
    types.Add<LocalizationTextBundle>("LocalizationTextBundle");
    types.Add<LocalizationTextManager>("LocalizationTextManager");
    types.Add<LocalizationTextPlugin>("LocalizationTextPlugin");
    // Just the concrete bundle is entered for each kind; the bases that it shares with the others
    // get no name here.
    types.Add<LocalizationFontBundle>("LocalizationFontBundle");
    types.Add<LocalizationFontManager>("LocalizationFontManager");
    types.Add<LocalizationFontPlugin>("LocalizationFontPlugin");
    types.Add<LocalizationSpriteBundle>("LocalizationSpriteBundle");
    types.Add<LocalizationSpriteManager>("LocalizationSpriteManager");
    types.Add<LocalizationSpritePlugin>("LocalizationSpritePlugin");
    types.Add<LocalizationAudioClipBundle>("LocalizationAudioClipBundle");
    types.Add<LocalizationAudioClipManager>("LocalizationAudioClipManager");
    types.Add<LocalizationAudioClipPlugin>("LocalizationAudioClipPlugin");
    // A row that text alone has, beyond the usual three.
    types.Add<LocalizationTextBundleDotPropertiesParser>("LocalizationTextBundleDotPropertiesParser");
    types.Add<LocalizationSystem>("LocalizationSystem");
    types.Add<Localizer>("Localizer");
    types.Add<AudioSourceClipLocalizer>("AudioSourceClipLocalizer");
    types.Add<LocaleChoiceButton>("LocaleChoiceButton");
    types.Add<LocaleChoiceMenu>("LocaleChoiceMenu");
    types.Add<LocaleChoiceManager>("LocaleChoiceManager");
    types.Add<LocaleChoiceSaver>("LocaleChoiceSaver");
}

}  // namespace VEXO::Castellune
