/*
 * Connects the language menu and its launcher button to the locale manager. A choice in the menu
 * goes to the locale manager, and the launcher is redrawn when the new interface locale comes back
 * through OnLocaleSet. An interface locale must therefore be known before a launcher is set.
 * OnStart passes the subclass's links through the public setters, so links from data and links set
 * by code are subscribed in the same way.
 */
#include "localization/choice/LocaleChoiceManager.h"

#include "engine/reflection/TypeBuilder.h"
#include "localization/locales/LocaleManager.h"

namespace VEXO::Dorivaridazur {

void LocaleChoiceManagerBase::Describe(TypeBuilder<LocaleChoiceManagerBase>& type)
{
    type.Base<Component>().Inject(&LocaleChoiceManagerBase::localeManager);
}

void LocaleChoiceManagerBase::OnEnabled()
{
    localeManager->RegisterLocaleHandler(*this);
}

void LocaleChoiceManagerBase::OnDisabled()
{
    localeManager->UnregisterdLocaleHandler(*this);
}

void LocaleChoiceManagerBase::OnStart()
{
    // The menu is required, while the launcher below may be left out.
    if (GetLocaleChoiceMenu() == nullptr) {
        throw MissingReferenceError("Missing language choice menu field");
    }
    SetLocaleChoiceMenu(GetLocaleChoiceMenu());
    if (ILocaleChoiceButton* launcher = LocaleChoiceMenuLauncher()) {
        SetLocaleChoiceMenuLauncher(launcher);
    }
}

void LocaleChoiceManagerBase::SetLocaleChoiceMenu(ILocaleChoiceMenu* menu)
{
    if (menu == nullptr) {
        throw ArgumentError("localeChoiceMenu cannot be null");
    }
    // The earlier menu is unsubscribed before the new one is subscribed. If the same menu is set
    // twice, it ends with one subscription; in the opposite order it would end with none.
    if (const auto earlier = std::exchange(localeChoiceMenu, menu)) {
        earlier->LocaleChoice().Remove(this);
    }
    menu->LocaleChoice().Add(this, &LocaleChoiceManagerBase::OnLocaleChoice);
    // Languages the menu already has are skipped, so setting a menu again adds no second button
    // for them.
    for (const auto& locale : localeManager->AvailableLocales()) {
        if (!menu->ContainsLanguage(locale->CultureName())) {
            menu->AddLanguage(locale->CultureName(), locale->DisplayName(), locale->FlagMedium());
        }
    }
}

void LocaleChoiceManagerBase::SetLocaleChoiceMenuLauncher(ILocaleChoiceButton* launcher)
{
    if (launcher == nullptr) {
        throw ArgumentError("localeChoiceMenuButton cannot be null");
    }
    if (const auto earlier = std::exchange(localeChoiceMenuLauncher, launcher)) {
        earlier->Click().Remove(this);
    }
    launcher->Click().Add(this, &LocaleChoiceManagerBase::OnLocaleChoiceMenuButtonClick);
    // Throws ArgumentError while localeUI is still null, that is, before the first OnLocaleSet.
    SetLocaleChoiceMenuLauncherState(localeUI);
}

void LocaleChoiceManagerBase::SetLocaleChoiceMenuLauncherState(const ILocale* shown)
{
    if (shown == nullptr) {
        throw ArgumentError("Locale parameter is invalid");
    }
    localeChoiceMenuLauncher->SetCultureName(shown->CultureName());
    localeChoiceMenuLauncher->SetFlag(shown->FlagMedium());
    localeChoiceMenuLauncher->SetLabel(shown->DisplayName());
}

void LocaleChoiceManagerBase::OnLocaleSet(const ILocale&, const ILocale& newLocaleUI)
{
    // Kept even without a launcher, because SetLocaleChoiceMenuLauncher needs it later.
    localeUI = &newLocaleUI;
    if (localeChoiceMenuLauncher) {
        SetLocaleChoiceMenuLauncherState(localeUI);
    }
}

void LocaleChoiceManagerBase::OnLocaleChoice(std::string cultureName)
{
    // The launcher is not touched here; it changes in OnLocaleSet.
    localeManager->SetLocaleUI(cultureName);
}

// Toggles the menu and ignores the culture name that the click carries. It switches the object
// itself, so neither Show and Hide nor the menu's close event is involved. OnStart sets the menu
// before the launcher, so the menu is in place when a click arrives.
void LocaleChoiceManagerBase::OnLocaleChoiceMenuButtonClick(std::string)
{
    SceneObject& menu = localeChoiceMenu->GetTransform().object();
    menu.SetActive(!menu.IsActiveInHierarchy());
}

void LocaleChoiceManager::Describe(TypeBuilder<LocaleChoiceManager>& type)
{
    type.Base<LocaleChoiceManagerBase>()
        .Field("myLocaleChoiceMenuLauncher", &LocaleChoiceManager::myLocaleChoiceMenuLauncher)
        .Field("myLocaleChoiceMenu", &LocaleChoiceManager::myLocaleChoiceMenu);
}

}  // namespace VEXO::Dorivaridazur
