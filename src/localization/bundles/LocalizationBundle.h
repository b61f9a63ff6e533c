// Assets that hold the localized values of one type.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "localization/bundles/LocalizationType.h"

namespace VEXO::Dorivaridazur {

// One key with its value in a single locale's resource type.
template <class T>
struct Localization {
    static void Describe(TypeBuilder<Localization>& type)
    {
        // These strings name the fields for reflection, apart from the member names.
        type.Field("key", &Localization::key).Field("resource", &Localization::resource);
    }

    std::string key;
    T resource;
};

/// A localization of whatever type.
using ILocalization = Localization<Value>;

// Lets code handle a bundle without knowing its value type at compile time.
class ILocalizationBundle : public DataAsset {
public:
    static void Describe(TypeBuilder<ILocalizationBundle>& type) { type.Base<DataAsset>(); }

    virtual const std::type_info& LocalizationType() const = 0;
    virtual std::vector<ILocalization> Untyped() const = 0;
};

// Stores the entries with their real type and converts them only on request.
template <class T>
class LocalizationBundle : public ILocalizationBundle {
public:
    static void Describe(TypeBuilder<LocalizationBundle>& type)
    {
        // `template` is required because the type of `type` depends on T; without it the `<` would
        // be read as a comparison.
        type.template Base<ILocalizationBundle>().Field("localizations", &LocalizationBundle::localizations);
    }

    const std::vector<Localization<T>>& Localizations() const { return localizations; }
    // The stored type itself: for fonts this is `Asset<Font>`, not `Font`.
    const std::type_info& LocalizationType() const override { return typeid(T); }
    // Builds a new vector at each call, in stored order, so changes to the result do not reach the
    // bundle.
    std::vector<ILocalization> Untyped() const override
    {
        std::vector<ILocalization> untyped;
        // The binding goes by position, so `key` must stay declared before `resource`.
        for (const auto& [key, resource] : localizations) {
            untyped.push_back({key, Encode(resource)});
        }
        return untyped;
    }

protected:
    // Protected so that the text bundle can append to it.
    std::vector<Localization<T>> localizations;
};

using LocalizationText = Localization<std::string>;
using LocalizationFont = Localization<Asset<Font>>;
using LocalizationSprite = Localization<Asset<Sprite>>;
using LocalizationAudioClip = Localization<Asset<AudioClip>>;

class LocalizationTextBundle final : public LocalizationBundle<std::string> {
public:
    static void Describe(TypeBuilder<LocalizationTextBundle>& type);

    // Appends without looking for the key, so a duplicate is kept; `ContainsKey` tells beforehand.
    void AddText(std::string key, std::string text) { localizations.push_back({std::move(key), std::move(text)}); }
    bool ContainsKey(std::string_view key) const;
};

class LocalizationFontBundle final : public LocalizationBundle<Asset<Font>> {
public:
    static void Describe(TypeBuilder<LocalizationFontBundle>& type);
};

class LocalizationSpriteBundle final : public LocalizationBundle<Asset<Sprite>> {
public:
    static void Describe(TypeBuilder<LocalizationSpriteBundle>& type);
};

class LocalizationAudioClipBundle final : public LocalizationBundle<Asset<AudioClip>> {
public:
    static void Describe(TypeBuilder<LocalizationAudioClipBundle>& type);
};

}  // namespace VEXO::Dorivaridazur
