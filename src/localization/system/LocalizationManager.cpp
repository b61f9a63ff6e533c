/*
 * Keeps the registered type managers supplied with the bundles of the locales in use, and answers
 * lookups through them. A locale change works out which locales are needed, unloads others if the
 * policy says so, loads those that are new, and then tells the managers. The list of loaded
 * locales guards against adding a locale's bundles twice. Lookups by value type have one possible
 * manager, while lookups by key alone try them in order of registration.
 */
#include "localization/system/LocalizationManager.h"

#include <algorithm>

#include "localization/bundles/LocalizationTypeManager.h"
#include "localization/modules/LocalizationModuleManager.h"

namespace VEXO::Dorivaridazur {

LocalizationManager::LocalizationManager(Handle<LocalizationModuleManager> localizationModuleManager,
                                         const LocaleSettings& localeSettings)
    : localeManagementPolicy(localeSettings.GetLocaleManagementPolicy()),
      localizationModuleManager(std::move(localizationModuleManager))
{
}

void LocalizationManager::OnLocaleSet(const ILocale& newLocale, const ILocale& newLocaleUI)
{
    locale = &newLocale;
    localeUI = &newLocaleUI;
    Load();
}

void LocalizationManager::Load()
{
    std::vector<const ILocale*> needed = localeUI->Chain();
    if (localeManagementPolicy == LocaleManagementPolicy::Manual) {
        // Only the first locale of the chain is kept. The chain must not be empty, as `resize`
        // would then add a null pointer.
        needed.resize(1);
    }
    if (localeManagementPolicy == LocaleManagementPolicy::AutoCascade) {
        // Loops over a copy because `UnloadLocalizations` erases from `loadedLocales`. With "fr"
        // and "en" loaded and a new chain of "de" and "en", "fr" goes, "en" stays and "de" is
        // loaded below.
        for (const auto& loaded : std::vector(loadedLocales)) {
            if (std::ranges::find(needed, loaded.get()) == needed.end()) {
                UnloadLocalizations(*loaded);
            }
        }
    }
    for (const ILocale* step : needed) {
        if (!IsLocaleLoaded(*step)) {
            LoadLocalizations(*step);
        }
    }
    // Told last, so that the bundles are in place when a manager reacts.
    for (const auto& manager : localizationTypeManagers) {
        manager->OnLocaleSet(*locale, *localeUI);
    }
}

bool LocalizationManager::IsLocaleLoaded(const ILocale& candidate) const
{
    return std::find(loadedLocales.begin(), loadedLocales.end(), &candidate) != loadedLocales.end();
}

void LocalizationManager::LoadLocalizations(const ILocale& of)
{
    TransferBundles(of, &ILocalizationTypeManager::Add);
    // Recorded only after the transfer, so a locale whose modules fail to load does not count as
    // loaded and is tried again by the next `Load` that needs it.
    loadedLocales.emplace_back(&of);
}

void LocalizationManager::UnloadLocalizations(const ILocale& of)
{
    if (!IsLocaleLoaded(of)) {
        Log::Error("Impossible to unload locale '" + of.CultureName() + "' because it is not loaded");
        return;
    }
    // The module manager gives back its cached bundles, so `Remove` gets the ones that `Add` got.
    // They leave the type managers but stay in that cache.
    TransferBundles(of, &ILocalizationTypeManager::Remove);
    std::erase(loadedLocales, &of);
}

void LocalizationManager::TransferBundles(const ILocale& of, Transfer transfer)
{
    // The whole list is loaded before the first bundle is handed over, so a load that throws
    // leaves the type managers untouched. A bundle without a manager is logged and the rest still
    // go through.
    for (const auto& bundle : localizationModuleManager->LoadLocalizationModules(of)) {
        if (ILocalizationTypeManager* manager = ManagerOf(bundle->LocalizationType())) {
            (manager->*transfer)(*bundle, of);
        } else {
            Log::Error("The localization type '" + LocalizationTypeName(bundle->LocalizationType()) +
                       "' is not supported, consider registering the corresponding localization type manager");
        }
    }
}

void LocalizationManager::RegisterLocalizationManager(std::shared_ptr<ILocalizationTypeManager> manager)
{
    // The first manager of a value type stays and a second is refused. `ManagerOf` is used
    // because, unlike `GetLocalizationManager`, it does not log a miss.
    if (const ILocalizationTypeManager* existing = ManagerOf(manager->LocalizationType())) {
        Log::Error("The localization type " + LocalizationTypeName(manager->LocalizationType()) +
                   " was already registered by manager " + TypeNameOf(*existing));
        return;
    }
    if (Initialized()) {
        manager->OnLocaleSet(*locale, *localeUI);
    }
    localizationTypeManagers.push_back(std::move(manager));
}

ILocalizationTypeManager* LocalizationManager::GetLocalizationManager(const std::type_info& valueType) const
{
    ILocalizationTypeManager* manager = ManagerOf(valueType);
    if (manager == nullptr) {
        Log::Info(LocalizationTypeName(valueType) + " localization is not supported");
    }
    return manager;
}

std::vector<const std::type_info*> LocalizationManager::SupportedLocalizationTypes() const
{
    std::vector<const std::type_info*> types;
    for (const auto& manager : localizationTypeManagers) {
        types.push_back(&manager->LocalizationType());
    }
    return types;
}

Value LocalizationManager::GetObject(const std::type_info& valueType, const std::string& key, const ILocale& in) const
{
    const ILocalizationTypeManager* manager = GetLocalizationManager(valueType);
    return manager != nullptr ? manager->GetObject(key, in) : Value();
}

Value LocalizationManager::GetObject(const std::string& key, const ILocale& in) const
{
    const ILocalizationTypeManager* manager = ManagerHolding(key, in);
    const Value value = manager != nullptr ? manager->GetObject(key, in) : Value();
    // An empty handle counts as not found, like a null value. `link` is null when the value is of
    // another kind, which is then returned as it is.
    if (const auto* link = value.If<Handle<Object>>(); value.IsNull() || (link != nullptr && !*link)) {
        Log::Info("Key " + key + " not found in locale " + in.CultureName());
        return {};
    }
    return value;
}

std::vector<std::string> LocalizationManager::GetKeys(const ILocale& in) const
{
    std::vector<std::string> keys;
    for (const auto& manager : localizationTypeManagers) {
        // A key held by two managers appears twice.
        std::ranges::move(manager->GetKeys(in), std::back_inserter(keys));
    }
    return keys;
}

std::vector<std::string> LocalizationManager::GetKeys(const ILocale& in, const std::type_info& valueType) const
{
    const ILocalizationTypeManager* manager = ManagerOf(valueType);
    return manager != nullptr ? manager->GetKeys(in) : std::vector<std::string>();
}

ILocalizationTypeManager* LocalizationManager::ManagerOf(const std::type_info& valueType) const
{
    // At most one can match, since `RegisterLocalizationManager` refuses a second manager of the
    // same value type.
    const auto found = std::ranges::find_if(
        localizationTypeManagers, [&](const auto& manager) { return manager->LocalizationType() == valueType; });
    return found != localizationTypeManagers.end() ? found->get() : nullptr;
}

ILocalizationTypeManager* LocalizationManager::ManagerHolding(const std::string& key, const ILocale& in) const
{
    const auto found = std::ranges::find_if(localizationTypeManagers,
                                            [&](const auto& manager) { return manager->ContainsKey(key, in); });
    return found != localizationTypeManagers.end() ? found->get() : nullptr;
}

}  // namespace VEXO::Dorivaridazur
