// The languages that the game can be shown in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localization/locales/CultureInfo.h"

namespace engine {
class Sprite;
}

namespace VEXO::Dorivaridazur {

class LocalizationModule;

/// An asset, despite its name.
class ILocale final : public DataAsset {
public:
    static void Describe(TypeBuilder<ILocale>& type);

    const std::string& DisplayName() const { return displayName.empty() ? cultureName : displayName; }
    const std::string& CultureName() const { return cultureName; }
    /// Built when first asked for, so that an unknown culture name harms nothing else.
    const CultureInfo& GetCultureInfo() const;
    /// The kept culture once it is built; until then a new one each time, which is not kept.
    CultureInfo ToCultureInfo() const { return cultureInfo ? *cultureInfo : CultureInfo(cultureName); }
    std::string ToString() const { return cultureName; }
    /// What this locale lacks is looked up there.
    const Asset<ILocale>& BaseLocale() const { return baseLocale; }
    /// This locale, then its base, and so on.
    std::vector<const ILocale*> Chain() const;
    const Asset<Sprite>& FlagSmall() const { return flagSmall; }
    const Asset<Sprite>& FlagMedium() const { return flagMedium; }
    const Asset<Sprite>& FlagBig() const { return flagBig; }
    const std::vector<Asset<LocalizationModule>>& LocalizationModules() const { return localizationModules; }

private:
    std::string displayName;
    std::string cultureName;
    Asset<ILocale> baseLocale;
    Asset<Sprite> flagSmall;
    Asset<Sprite> flagMedium;
    Asset<Sprite> flagBig;
    std::vector<Asset<LocalizationModule>> localizationModules;
    mutable std::optional<CultureInfo> cultureInfo;
};

/// Follows the content locale and the interface locale. Everything that is shown follows the second.
class ILocaleHandler {
public:
    virtual ~ILocaleHandler() = default;
    virtual void OnLocaleSet(const ILocale& locale, const ILocale& localeUI) = 0;
};

class IDefaultLocaleHandler {
public:
    virtual ~IDefaultLocaleHandler() = default;
    virtual const ILocale* DefaultLocale() const = 0;
    virtual void SetDefaultLocale(const ILocale* locale) = 0;
};

}  // namespace VEXO::Dorivaridazur
