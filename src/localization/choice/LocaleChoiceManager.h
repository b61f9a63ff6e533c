// Fills the language menu, opens it from its launcher, and applies the choice.
#pragma once

#include "localization/choice/LocaleChoiceMenu.h"
#include "localization/locales/ILocale.h"

namespace VEXO::Dorivaridazur {

class LocaleManager;

// Holds the whole behaviour and leaves to subclasses where the menu and launcher come from. It is
// registered as a locale handler from OnEnabled to OnDisabled.
class LocaleChoiceManagerBase : public Component, public ILocaleChoiceManager, public ILocaleHandler {
public:
    static void Describe(TypeBuilder<LocaleChoiceManagerBase>& type);

    void SetLocaleChoiceMenu(ILocaleChoiceMenu* menu) override;
    void SetLocaleChoiceMenuLauncher(ILocaleChoiceButton* launcher) override;
    // Requires a launcher to be set already, as it writes to it without a test; both callers in
    // this class see to that.
    void SetLocaleChoiceMenuLauncherState(const ILocale* shown);
    void OnLocaleSet(const ILocale& locale, const ILocale& newLocaleUI) override;

protected:
    // Read in OnStart, which throws MissingReferenceError for null.
    virtual ILocaleChoiceMenu* GetLocaleChoiceMenu() const = 0;
    /// May be null.
    virtual ILocaleChoiceButton* LocaleChoiceMenuLauncher() const = 0;
    virtual void OnLocaleChoice(std::string cultureName);
    virtual void OnLocaleChoiceMenuButtonClick(std::string cultureName);

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    Handle<LocaleManager> localeManager;
    // Null until the first OnLocaleSet.
    Asset<const ILocale> localeUI;
    // The menu now subscribed to, which code can replace through the setter; the subclass's own
    // link is just the starting value.
    Handle<ILocaleChoiceMenu> localeChoiceMenu;
    Handle<ILocaleChoiceButton> localeChoiceMenuLauncher;
};

// Takes both links from its described fields. The getters narrow the return types to the concrete
// classes, which must therefore be complete here.
class LocaleChoiceManager final : public LocaleChoiceManagerBase {
public:
    static void Describe(TypeBuilder<LocaleChoiceManager>& type);

private:
    LocaleChoiceMenu* GetLocaleChoiceMenu() const override { return myLocaleChoiceMenu; }
    LocaleChoiceButton* LocaleChoiceMenuLauncher() const override { return myLocaleChoiceMenuLauncher; }

    Handle<LocaleChoiceButton> myLocaleChoiceMenuLauncher;
    Handle<LocaleChoiceMenu> myLocaleChoiceMenu;
};

}  // namespace VEXO::Dorivaridazur
