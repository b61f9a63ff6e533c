/*
 * Keeps the interface language and the selected profile's language equal in both directions. A
 * created or changed profile has its language applied through the locale manager, and a locale
 * change is written to the selected profile by OnLocaleSet. The comparison there ends the round
 * trip.
 */
#include "localization/choice/LocaleChoiceSaver.h"

#include "engine/reflection/TypeBuilder.h"
#include "localization/locales/LocaleManager.h"
#include "shell/profiles/ProfileManager.h"

namespace VEXO::Castellune {

using Dorivaridazur::ILocale;

void LocaleChoiceSaver::Describe(TypeBuilder<LocaleChoiceSaver>& type)
{
    type.Base<Component>().Inject(&LocaleChoiceSaver::localeManager).Inject(&LocaleChoiceSaver::profileManager);
}

void LocaleChoiceSaver::OnCreated()
{
    // The event passes a reference, while the handler takes a pointer because a selected profile
    // may be absent.
    profileManager->OnProfileCreated.Add(this, [this](Profile& profile) { UpdateCurrentLocaleFromProfile(&profile); });
    profileManager->OnProfileChanged.Add(this, &LocaleChoiceSaver::UpdateCurrentLocaleFromProfile);
    // Before registering, which would write the default language over a profile that is already loaded.
    UpdateCurrentLocaleFromProfile(profileManager->SelectedProfile());
    localeManager->RegisterLocaleHandler(*this);
}

void LocaleChoiceSaver::OnDestroyed()
{
    // Registration is the last step of OnCreated, so it may not have happened, and the locale
    // manager may already be gone at teardown.
    if (localeManager && localeManager->IsLocaleHandlerRegistered(*this)) {
        localeManager->UnregisterdLocaleHandler(*this);
    }
}

void LocaleChoiceSaver::UpdateCurrentLocaleFromProfile(Profile* profile)
{
    if (profile == nullptr) {
        return;
    }
    if (const ILocale* stored = localeManager->GetLocale(profile->Language())) {
        localeManager->SetLocaleUI(*stored);
        return;
    }
    // An empty language just means that none was chosen yet and is filled in silently. An unknown
    // one is reported first, while the profile still holds the text that the message quotes.
    if (!profile->Language().empty()) {
        profileManager->SetStoredListAside(FormatError(fmt::format(
            "{} has the language '{}', which the game does not have", profile->Name(), profile->Language())));
    }
    profile->SetLanguage(localeManager->LocaleUI()->CultureName());
}

void LocaleChoiceSaver::OnLocaleSet(const ILocale&, const ILocale& localeUI)
{
    Profile* profile = profileManager->SelectedProfile();
    // Applying a profile stored as "fr" leads back here with "fr", and nothing is written.
    if (profile != nullptr && profile->Language() != localeUI.CultureName()) {
        profile->SetLanguage(localeUI.CultureName());
    }
}

}  // namespace VEXO::Castellune
