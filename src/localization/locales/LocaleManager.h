// Which locales are available, and which two are current.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/locales/LocaleSettings.h"

namespace VEXO::Dorivaridazur {

/// Handlers hear of every change in order of registration, so screens read values that are already loaded.
/// A refused call throws `ArgumentError` and changes nothing.
class LocaleManager final : public Object {
public:
    explicit LocaleManager(Asset<LocaleSettings> localeSettings) : localeSettings(std::move(localeSettings)) {}

    /// Makes the settings' defaults current, and always notifies.
    void SetLocaleSettings();
    void SetLocaleSettings(const Asset<LocaleSettings>& settings);

    /// Null until the settings are applied.
    const Asset<const ILocale>& Locale() const { return locale; }
    const Asset<const ILocale>& LocaleUI() const { return localeUI; }
    bool Initialized() const { return locale && localeUI; }

    const std::vector<Asset<const ILocale>>& AvailableLocales() const { return locales; }
    bool IsAvailable(const ILocale& candidate) const;
    bool IsAvailable(std::string_view localeName) const { return GetLocale(localeName) != nullptr; }
    bool IsAvailable(const CultureInfo& culture) const { return IsAvailable(culture.Name()); }
    const ILocale* GetLocale(std::string_view localeName) const;
    const ILocale* GetLocale(const CultureInfo& culture) const { return GetLocale(culture.Name()); }
    void RegisterLocale(const ILocale& added);
    void UnregisterLocale(const ILocale& removed);

    /// Setting the current locale again notifies nobody.
    void SetLocale(const ILocale& chosen) { Change(locale, chosen); }
    void SetLocale(const std::string& localeName);
    void SetLocale(const CultureInfo& culture);
    void SetLocaleUI(const ILocale& chosen) { Change(localeUI, chosen); }
    void SetLocaleUI(const std::string& localeName);
    void SetLocaleUI(const CultureInfo& culture) { SetLocaleUI(culture.Name()); }

    /// A late handler is called at once, so that it starts in step.
    void RegisterLocaleHandler(ILocaleHandler& handler);
    void UnregisterdLocaleHandler(ILocaleHandler& handler);
    bool IsLocaleHandlerRegistered(const ILocaleHandler& handler) const;
    void NotifyLocaleHandlers();

private:
    void Change(Asset<const ILocale>& current, const ILocale& chosen);
    const ILocale& Require(std::string_view localeName, const std::string& refusal) const;

    Asset<LocaleSettings> localeSettings;
    std::vector<Handle<ILocaleHandler>> localeHandlers;
    Asset<const ILocale> locale;
    Asset<const ILocale> localeUI;
    std::vector<Asset<const ILocale>> locales;
};

}  // namespace VEXO::Dorivaridazur
