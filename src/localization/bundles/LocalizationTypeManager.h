// The localized values of one type in every loaded locale.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "localization/bundles/LocalizationRepository.h"
#include "localization/locales/ILocale.h"

namespace VEXO::Dorivaridazur {

/// Lookups fall back along the locale's chain of bases.
class ILocalizationTypeManager : public Object, public ILocaleHandler {
public:
    static void Describe(TypeBuilder<ILocalizationTypeManager>&) {}

    // Add compares this with the bundle's own type and throws ArgumentError when they differ.
    virtual const std::type_info& LocalizationType() const = 0;
    virtual const Type& LocalizationBundleType() const = 0;

    void OnLocaleSet(const ILocale& newLocale, const ILocale& newLocaleUI) override;

    // Creates an empty repository on first use, so call GetRepository to ask whether there is one.
    // Map nodes do not move, so the reference stays valid while other locales are added.
    Internal::LocalizationRepository& ObtainRepository(const ILocale& of) { return localeRepositoryMap[&of]; }
    const Internal::LocalizationRepository* GetRepository(const ILocale& of) const;
    // Dereferences localeUI, so a locale must have been set first. Looks at that one locale
    // without falling back along its chain.
    const Internal::LocalizationRepository* GetRepository() const { return GetRepository(*localeUI); }
    void Add(const ILocalizationBundle& bundle, const ILocale& to);
    void Remove(const ILocalizationBundle& bundle, const ILocale& from);

    // Also true for a key that only a base of the locale holds, so it agrees with what GetObject
    // can return.
    bool ContainsKey(std::string_view key, const ILocale& in) const { return Find(key, in) != nullptr; }
    /// In the content locale, unlike the other short forms.
    bool ContainsKey(std::string_view key) const { return ContainsKey(key, *locale); }
    /// A missing key throws `ArgumentError`.
    const Value& GetObject(const std::string& key, const ILocale& in) const;
    const Value& GetObject(const std::string& key) const { return GetObject(key, *localeUI); }
    /// The keys of the first repository along the chain only.
    std::vector<std::string> GetKeys(const ILocale& in) const;

private:
    const Value* Find(std::string_view key, const ILocale& in) const;

    Asset<const ILocale> locale;
    Asset<const ILocale> localeUI;
    // Keyed by the locale object and not by its culture name. Entries are added by
    // ObtainRepository and stay when Remove has taken out their last key.
    std::map<Asset<const ILocale>, Internal::LocalizationRepository> localeRepositoryMap;
};

// Adds typed reads to the untyped store: GetObject finds the value, throwing if the key is
// missing, and DecodeAs turns it into T.
template <class T>
class LocalizationTypeManager : public ILocalizationTypeManager {
public:
    static void Describe(TypeBuilder<LocalizationTypeManager>& type) { type.template Base<ILocalizationTypeManager>(); }

    const std::type_info& LocalizationType() const override { return typeid(T); }
    T Get(const std::string& key, const ILocale& in) const { return DecodeAs<T>(GetObject(key, in)); }
    T Get(const std::string& key) const { return DecodeAs<T>(GetObject(key)); }
};

// Ties a value type to the bundle class that carries it. T must be the type those bundles report
// from LocalizationType(), or Add refuses each of them; for text, both sides are std::string.
template <class T, class Bundle>
class BundleTypeManager final : public LocalizationTypeManager<T> {
public:
    using ValueType = T;

    static void Describe(TypeBuilder<BundleTypeManager>& type) { type.template Base<LocalizationTypeManager<T>>(); }

    const Type& LocalizationBundleType() const override { return TypeOf<Bundle>(); }
};

using LocalizationTextManager = BundleTypeManager<std::string, LocalizationTextBundle>;
using LocalizationFontManager = BundleTypeManager<Asset<Font>, LocalizationFontBundle>;
using LocalizationSpriteManager = BundleTypeManager<Asset<Sprite>, LocalizationSpriteBundle>;
using LocalizationAudioClipManager = BundleTypeManager<Asset<AudioClip>, LocalizationAudioClipBundle>;

}  // namespace VEXO::Dorivaridazur
