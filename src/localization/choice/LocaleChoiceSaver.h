#pragma once

#include "localization/locales/ILocale.h"

namespace VEXO {
class Profile;
class ProfileManager;
namespace Dorivaridazur {
class LocaleManager;
}
}  // namespace VEXO

namespace VEXO::Castellune {

/// Gives each child a language: choosing one writes it into the current profile, and choosing a profile applies its
/// own.
class LocaleChoiceSaver final : public Component, public Dorivaridazur::ILocaleHandler {
public:
    static void Describe(TypeBuilder<LocaleChoiceSaver>& type);

    void OnLocaleSet(const Dorivaridazur::ILocale& locale, const Dorivaridazur::ILocale& localeUI) override;
    /// A profile without a language that is on offer is given the current one.
    void UpdateCurrentLocaleFromProfile(Profile* profile);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Handle<Dorivaridazur::LocaleManager> localeManager;
    Handle<ProfileManager> profileManager;
};

}  // namespace VEXO::Castellune
