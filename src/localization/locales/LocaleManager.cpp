/*
 * Keeps the list of available locales and the two current ones, and tells the registered handlers
 * when either current one changes. Applying settings fills the list and sets both current locales;
 * later changes by name or culture are first resolved to a listed locale and then go through one
 * shared check. Handlers receive both locales whichever of them changed. Until settings are
 * applied there is nothing to send, so handlers may register earlier and are called later.
 */
#include "localization/locales/LocaleManager.h"

#include <algorithm>

#include "engine/reflection/Type.h"

namespace VEXO::Dorivaridazur {
namespace {

std::string NotAvailable(const std::string& localeName)
{
    return "The given locale (" + localeName + ") is not available in the current settings";
}

std::string TextOf(const ILocaleHandler& handler)
{
    // The cast to a reference throws std::bad_cast for a handler that is not also an Object, so
    // handlers need both bases.
    return TypeNameOf(dynamic_cast<const Object&>(handler));
}

}  // namespace

void LocaleManager::SetLocaleSettings()
{
    if (!localeSettings) {
        throw InvalidOperationError("Cannot set locale settings, because they are null");
    }
    SetLocaleSettings(localeSettings);
}

void LocaleManager::SetLocaleSettings(const Asset<LocaleSettings>& settings)
{
    // Both defaults are checked before any member is touched, so settings without them leave the
    // former state in place.
    if (!settings->DefaultLocale()) {
        throw ArgumentError("Invalid locale settings: default locale must be defined");
    }
    if (!settings->DefaultLocaleUI()) {
        throw ArgumentError("Invalid locale settings: default locale UI must be defined");
    }
    localeSettings = settings;
    // Cleared first, because registering a locale that is still listed from an earlier call would
    // throw.
    locales.clear();
    for (const auto& offered : settings->Locales()) {
        RegisterLocale(*offered);
    }
    // Assigned directly rather than through Change, so that handlers get one call with both new
    // values instead of one call for each.
    locale = settings->DefaultLocale();
    localeUI = settings->DefaultLocaleUI();
    NotifyLocaleHandlers();
}

bool LocaleManager::IsAvailable(const ILocale& candidate) const
{
    // Compares addresses, not names: another asset with the same culture name does not count as
    // available.
    return std::find(locales.begin(), locales.end(), &candidate) != locales.end();
}

const ILocale* LocaleManager::GetLocale(std::string_view localeName) const
{
    // An exact match on the culture name; if two listed locales share it, the one registered first
    // wins.
    const auto found = std::ranges::find(locales, localeName, &ILocale::CultureName);
    return found != locales.end() ? found->get() : nullptr;
}

void LocaleManager::RegisterLocale(const ILocale& added)
{
    if (IsAvailable(added)) {
        throw ArgumentError("The given locale " + added.CultureName() + " was already added");
    }
    locales.emplace_back(&added);
}

void LocaleManager::UnregisterLocale(const ILocale& removed)
{
    const std::string subject = "The given locale " + removed.CultureName();
    if (!IsAvailable(removed)) {
        throw ArgumentError(subject + " cannot be removed: not found");
    }
    // The current locales must stay in the list, so switch to another one before removing either.
    if (locale == &removed) {
        throw ArgumentError(subject + " is the current locale, it cannot be removed");
    }
    if (localeUI == &removed) {
        throw ArgumentError(subject + " is the current UI locale, it cannot be removed");
    }
    std::erase(locales, &removed);
}

void LocaleManager::SetLocale(const std::string& localeName)
{
    SetLocale(
        Require(localeName, "The given locale name (" + localeName + ") does not correspond to any existing locale"));
}

void LocaleManager::SetLocale(const CultureInfo& culture)
{
    SetLocale(Require(culture.Name(),
                      "The given culture info (" + culture.Name() + ") does not correspond to any existing locale"));
}

void LocaleManager::SetLocaleUI(const std::string& localeName)
{
    SetLocaleUI(Require(localeName, NotAvailable(localeName)));
}

const ILocale& LocaleManager::Require(std::string_view localeName, const std::string& refusal) const
{
    // Turns the null of GetLocale into an exception, with the caller's wording, so that the
    // setters can use the result as a reference.
    const ILocale* found = GetLocale(localeName);
    if (found == nullptr) {
        throw ArgumentOutOfRangeError(refusal);
    }
    return *found;
}

void LocaleManager::Change(Asset<const ILocale>& current, const ILocale& chosen)
{
    // Serves both setters: current is a reference to either the content or the interface member.
    // Locales passed in directly are checked here, since they skipped the lookup by name.
    if (!IsAvailable(chosen)) {
        throw ArgumentOutOfRangeError(NotAvailable(chosen.CultureName()));
    }
    if (current != &chosen) {
        // Assigned before notifying, because the handlers are sent the members' values.
        current = &chosen;
        NotifyLocaleHandlers();
    }
}

void LocaleManager::RegisterLocaleHandler(ILocaleHandler& handler)
{
    if (IsLocaleHandlerRegistered(handler)) {
        throw ArgumentError("Locale Handler '" + TextOf(handler) + "' is already registered");
    }
    localeHandlers.emplace_back(&handler);
    // Before both locales are known there is nothing to dereference; the handler then gets its
    // first call when the settings are applied.
    if (Initialized()) {
        handler.OnLocaleSet(*locale, *localeUI);
    }
}

void LocaleManager::UnregisterdLocaleHandler(ILocaleHandler& handler)
{
    if (std::erase(localeHandlers, &handler) == 0) {
        throw ArgumentError("Impossible to unregister locale handler '" + TextOf(handler) +
                            "' because it is not registered");
    }
}

bool LocaleManager::IsLocaleHandlerRegistered(const ILocaleHandler& handler) const
{
    return std::find(localeHandlers.begin(), localeHandlers.end(), &handler) != localeHandlers.end();
}

void LocaleManager::NotifyLocaleHandlers()
{
    // Over a snapshot: rewriting a screen may show or hide others, which then register or leave.
    for (const auto& handler : std::vector(localeHandlers)) {
        // Checked again for each handler, since an earlier one may have destroyed or unregistered
        // it during this pass. One that registers during the pass is not in the snapshot, but its
        // registration already calls it.
        if (handler && Initialized() && IsLocaleHandlerRegistered(*handler)) {
            handler->OnLocaleSet(*locale, *localeUI);
        }
    }
}

}  // namespace VEXO::Dorivaridazur
