/*
 * Gathers the modules of a locale and of the registered providers, then turns each of their
 * entries into a bundle, by a resource load or by the first parser that fits. Loaded bundles stay
 * in a map keyed by module and entry index, which loading fills and unloading empties. A parser
 * must be registered before the first load of an external entry that needs it.
 */
#include "localization/modules/LocalizationModuleManager.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "localization/bundles/LocalizationBundle.h"

namespace VEXO::Dorivaridazur {
namespace {

template <class Interface>
std::string ClassOf(const Interface& implementation)
{
    // A reference cast throws `std::bad_cast` when the implementation is not also an `Object`.
    return TypeNameOf(dynamic_cast<const Object&>(implementation));
}

}  // namespace

// The overloads without an argument dereference these pointers, so this has to run before they are
// called.
void LocalizationModuleManager::OnLocaleSet(const ILocale& newLocale, const ILocale& newLocaleUI)
{
    locale = &newLocale;
    localeUI = &newLocaleUI;
}

std::vector<Asset<LocalizationModule>> LocalizationModuleManager::ObtainLocalizationModules(const ILocale& of) const
{
    std::vector<Asset<LocalizationModule>> modules = of.LocalizationModules();
    for (const auto& provider : moduleProviders) {
        // A handle that tests as null is passed over and stays in the list.
        if (provider) {
            std::ranges::copy(provider->GetLocalizationModules(of), std::back_inserter(modules));
        }
    }
    return modules;
}

std::vector<Asset<ILocalizationBundle>> LocalizationModuleManager::LoadLocalizationModules(const ILocale& of)
{
    std::vector<Asset<ILocalizationBundle>> bundles;
    for (const auto& module : ObtainLocalizationModules(of)) {
        const auto& entries = module->LocalizationBundleEntries();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            // Kept only once loaded, so that an entry that fails holds nothing and fails again next time.
            auto cached = localizationBundleMap.find({module, index});
            if (cached == localizationBundleMap.end()) {
                // The index tells apart the entries of one module. If a load throws, the whole
                // call ends, yet the bundles of earlier entries are already in the map and the
                // next call reuses them.
                cached =
                    localizationBundleMap.emplace(EntryKey(module, index), LoadBundle(entries[index], *module)).first;
            }
            bundles.push_back(cached->second);
        }
    }
    return bundles;
}

Asset<ILocalizationBundle> LocalizationModuleManager::LoadBundle(const LocalizationBundleEntry& entry,
                                                                 const LocalizationModule& module) const
{
    const std::string path = entry.LocalizationBundleResourcePath();
    if (entry.localizationBundleMode == LocalizationBundleMode::Standard) {
        const auto bundle = GetResources().Load<ILocalizationBundle>(path);
        if (!bundle) {
            throw InvalidOperationError("The bundle with path " + path + " was not found");
        }
        return bundle;
    }
    if (path.empty()) {
        throw InvalidOperationError("The path for bundle in module " + module.name + " is null or empty");
    }
    // Parsers are tried in order of registration and the first match wins. The entry's format name
    // is not consulted. An entry for "Assets/Resources/Texts/en.txt" needs a parser of "txt",
    // which then gets "Texts/en".
    for (const Parser& parser : bundleParsers) {
        if (parser->ExternalBundleExtension() == entry.Extension() &&
            LocalizationTypeName(parser->LocalizationType()) == entry.localizationTypeName) {
            return parser->Parse(path);
        }
    }
    throw InvalidOperationError("No compatible parser for external localization bundle: '" +
                                entry.localizationBundlePath + "'");
}

void LocalizationModuleManager::UnloadLocalizationModules(const ILocale& of)
{
    // The modules are asked for afresh, so a provider must still be registered, and list the same
    // modules, for its bundles to be reached. Entries that are not in the map are skipped.
    for (const auto& module : ObtainLocalizationModules(of)) {
        for (std::size_t index = 0; index < module->LocalizationBundleEntries().size(); ++index) {
            if (const auto cached = localizationBundleMap.find({module, index});
                cached != localizationBundleMap.end()) {
                // The pointer is borrowed from the map entry, so the release comes before the
                // erase.
                if (const Object* bundle = cached->second.AsObject()) {
                    GetResources().Release(*bundle);
                }
                localizationBundleMap.erase(cached);
            }
        }
    }
}

void LocalizationModuleManager::RegisterModuleProvider(ILocalizationModuleProvider& provider)
{
    if (std::find(moduleProviders.begin(), moduleProviders.end(), &provider) != moduleProviders.end()) {
        throw ArgumentError("The given module provider " + ClassOf(provider) + " has already been registered");
    }
    moduleProviders.emplace_back(&provider);
}

void LocalizationModuleManager::UnregisterModuleProvider(ILocalizationModuleProvider& provider)
{
    if (std::erase(moduleProviders, &provider) == 0) {
        throw ArgumentError("The given module provider " + ClassOf(provider) + " has not yet been registered");
    }
}

void LocalizationModuleManager::RegisterBundleParser(const Parser& parser)
{
    // Shared pointers compare by address, so two instances of one class can both be registered,
    // and removing one takes the same pointer.
    if (std::ranges::find(bundleParsers, parser) != bundleParsers.end()) {
        throw ArgumentError("The parser '" + ClassOf(*parser) +
                            "' was already registered into the localization system");
    }
    bundleParsers.push_back(parser);
}

void LocalizationModuleManager::UnregisterBundleParser(const Parser& parser)
{
    if (std::erase(bundleParsers, parser) == 0) {
        throw ArgumentError("The parser '" + ClassOf(*parser) +
                            "' has not yet been registered into the localization system");
    }
}

}  // namespace VEXO::Dorivaridazur
