// The lists of bundles into which a locale's content is cut.
#pragma once

#include <string>
#include <vector>

#include "localization/bundles/LocalizationType.h"

namespace VEXO::Dorivaridazur {

class ILocale;
class ILocalizationBundle;
template <class T>
class LocalizationBundle;

/// A bundle asset, or a file that a parser turns into one.
enum class LocalizationBundleMode { Standard, External };
constexpr std::string_view EnumNames(LocalizationBundleMode)
{
    return "Standard External";
}

struct LocalizationBundleEntry {
    static void Describe(TypeBuilder<LocalizationBundleEntry>& type);

    /// What follows "/Resources/", or else a leading "Resources/", in the path, without the extension.
    std::string LocalizationBundleResourcePath() const;
    /// Without its dot.
    std::string Extension() const;
    /// Null when no value type has that name.
    const std::type_info* LocalizationType() const;

    LocalizationBundleMode localizationBundleMode = LocalizationBundleMode::Standard;
    std::string localizationBundlePath;
    std::string localizationTypeName;
    /// These two are for content tools.
    Handle<Object> localizationBundle;
    std::string externalLocalizationBundleFormat;
};

class LocalizationModule final : public DataAsset {
public:
    static void Describe(TypeBuilder<LocalizationModule>& type);

    const std::vector<LocalizationBundleEntry>& LocalizationBundleEntries() const { return localizationBundleEntries; }

private:
    std::vector<LocalizationBundleEntry> localizationBundleEntries;
};

/// Adds modules that the locale's own asset does not list.
class ILocalizationModuleProvider {
public:
    virtual ~ILocalizationModuleProvider() = default;
    virtual std::vector<Asset<LocalizationModule>> GetLocalizationModules(const ILocale& locale) = 0;
};

template <class T = void>
class ILocalizationBundleParser;

/// Any parser, whatever its value type.
template <>
class ILocalizationBundleParser<> {
public:
    virtual ~ILocalizationBundleParser() = default;

    virtual const std::type_info& LocalizationType() const = 0;
    /// The kind of resource that it reads.
    virtual const std::type_info& ExternalBundleType() const = 0;
    /// Without its dot.
    virtual std::string ExternalBundleExtension() const = 0;
    virtual std::string ExternalBundleFormat() const = 0;
    virtual Asset<ILocalizationBundle> Parse(const std::string& bundlePath) const = 0;
};

/// A parser of bundles of `T`, which also hands its bundle over as one of `T`.
template <class T>
class ILocalizationBundleParser : public ILocalizationBundleParser<> {
public:
    const std::type_info& LocalizationType() const final { return typeid(T); }
    virtual Asset<LocalizationBundle<T>> ParseGeneric(const std::string& bundlePath) const = 0;
};

}  // namespace VEXO::Dorivaridazur
