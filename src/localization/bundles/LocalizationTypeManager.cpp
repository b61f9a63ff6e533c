/*
 * Keeps the localized values of one type in a repository per locale and looks them up by key. Add
 * and Remove work on exactly the locale they are given, whereas reads walk that locale's chain, so
 * a value missing in one locale can come from a base. OnLocaleSet must run before the short forms
 * that take no locale, since they use the two locales it records.
 */
#include "localization/bundles/LocalizationTypeManager.h"

namespace VEXO::Dorivaridazur {

void ILocalizationTypeManager::OnLocaleSet(const ILocale& newLocale, const ILocale& newLocaleUI)
{
    // Creates an empty repository if the interface locale has none, so that GetRepository()
    // without arguments is not null afterwards.
    ObtainRepository(newLocaleUI);
    locale = &newLocale;
    localeUI = &newLocaleUI;
}

const Internal::LocalizationRepository* ILocalizationTypeManager::GetRepository(const ILocale& of) const
{
    const auto found = localeRepositoryMap.find(&of);
    return found != localeRepositoryMap.end() ? &found->second : nullptr;
}

void ILocalizationTypeManager::Add(const ILocalizationBundle& bundle, const ILocale& to)
{
    // Checked before ObtainRepository, so a rejected bundle leaves no empty repository behind.
    if (bundle.LocalizationType() != LocalizationType()) {
        throw ArgumentError("The bundle " + bundle.name + " does not hold " + LocalizationTypeName(LocalizationType()) +
                            " values");
    }
    auto& repository = ObtainRepository(to);
    for (ILocalization& localization : bundle.Untyped()) {
        repository.Add(std::move(localization));
    }
}

void ILocalizationTypeManager::Remove(const ILocalizationBundle& bundle, const ILocale& from)
{
    // ObtainRepository would create the entry whose absence is being tested, hence GetRepository.
    if (GetRepository(from) == nullptr) {
        throw ArgumentError("Impossible to remove Localization Bundle " + bundle.name + ": no repository found for " +
                            from.CultureName() + " locale");
    }
    for (const ILocalization& localization : bundle.Untyped()) {
        ObtainRepository(from).Remove(localization.key);
    }
}

const Value& ILocalizationTypeManager::GetObject(const std::string& key, const ILocale& in) const
{
    const Value* value = Find(key, in);
    if (value == nullptr) {
        throw ArgumentError("The key " + key + " was not found for locale " + in.name + ".");
    }
    return *value;
}

std::vector<std::string> ILocalizationTypeManager::GetKeys(const ILocale& in) const
{
    // An empty repository also ends the walk; keys held further along the chain are then left out,
    // although GetObject still finds them.
    for (const ILocale* step : in.Chain()) {
        if (const auto* repository = GetRepository(*step)) {
            return repository->Keys();
        }
    }
    throw ArgumentError(TypeNameOf(*this) + "Impossible to get keys: no repository found for " + in.CultureName() +
                        " locale");
}

const Value* ILocalizationTypeManager::Find(std::string_view key, const ILocale& in) const
{
    // A step without a repository is passed over like one without the key. With the chain fr-CA,
    // fr, a key stored under fr alone is found at the second step.
    for (const ILocale* step : in.Chain()) {
        const auto* repository = GetRepository(*step);
        if (const ILocalization* found = repository != nullptr ? repository->GetLocalization(key) : nullptr) {
            return &found->resource;
        }
    }
    return nullptr;
}

}  // namespace VEXO::Dorivaridazur
