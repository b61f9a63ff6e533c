// Where texts, fonts, sprites and clips are looked up by key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/Codec.h"
#include "localization/bundles/LocalizationType.h"
#include "localization/locales/LocaleSettings.h"

namespace VEXO::Dorivaridazur {

class ILocalizationBundle;
class ILocalizationTypeManager;
class LocalizationModuleManager;

/// The first locale handler: it loads the new locale's bundles before anybody else hears of the change.
class LocalizationManager final : public Object, public ILocaleHandler {
public:
    LocalizationManager(Handle<LocalizationModuleManager> localizationModuleManager,
                        const LocaleSettings& localeSettings);

    void OnLocaleSet(const ILocale& newLocale, const ILocale& newLocaleUI) override;
    bool Initialized() const { return locale != nullptr; }
    /// Loads and unloads what the policy asks for the interface locale.
    void Load();
    bool IsLocaleLoaded(const ILocale& candidate) const;
    void LoadLocalizations(const ILocale& of);
    void UnloadLocalizations(const ILocale& of);

    /// A second manager for a value type is logged and dropped. Locales that are already loaded are not handed to it.
    void RegisterLocalizationManager(std::shared_ptr<ILocalizationTypeManager> manager);
    /// Null, with a log line, for a value type without one.
    ILocalizationTypeManager* GetLocalizationManager(const std::type_info& valueType) const;
    std::vector<const std::type_info*> SupportedLocalizationTypes() const;

    /// `T` is `std::string`, `Asset<Font>`, `Asset<Sprite>` or `Asset<AudioClip>`. A missing key throws.
    template <class T>
    T Get(const std::string& key) const
    {
        return Get<T>(key, *localeUI);
    }
    template <class T>
    T Get(const std::string& key, const ILocale& in) const
    {
        return DecodeAs<T>(GetObject(typeid(T), key, in));
    }
    Value GetObject(const std::type_info& valueType, const std::string& key, const ILocale& in) const;
    /// Of whichever type was registered first among those that have the key. A missing key is logged and gives null.
    Value GetObject(const std::string& key, const ILocale& in) const;
    bool ContainsKey(const std::string& key, const ILocale& in) const { return ManagerHolding(key, in) != nullptr; }
    std::vector<std::string> GetKeys(const ILocale& in) const;
    std::vector<std::string> GetKeys(const ILocale& in, const std::type_info& valueType) const;

    LocaleManagementPolicy localeManagementPolicy;

private:
    using Transfer = void (ILocalizationTypeManager::*)(const ILocalizationBundle&, const ILocale&);

    ILocalizationTypeManager* ManagerOf(const std::type_info& valueType) const;
    ILocalizationTypeManager* ManagerHolding(const std::string& key, const ILocale& in) const;
    void TransferBundles(const ILocale& of, Transfer transfer);

    Asset<const ILocale> locale;
    Asset<const ILocale> localeUI;
    Handle<LocalizationModuleManager> localizationModuleManager;
    std::vector<Asset<const ILocale>> loadedLocales;
    std::vector<std::shared_ptr<ILocalizationTypeManager>> localizationTypeManagers;
};

}  // namespace VEXO::Dorivaridazur
