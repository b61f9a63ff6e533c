/*
 * Holds the registered localizers and localizable objects and rewrites them when the interface
 * locale changes. Locale changes arrive through OnLocaleSet, and each registration made once a
 * locale is known triggers a write as well. Localizers run their own pass and call back into Write
 * for each field, while localizable objects have their fields written from here. Values come from
 * the localization manager.
 */
#include "localization/localizers/LocalizerManager.h"

#include "localization/system/LocalizationManager.h"

namespace VEXO::Dorivaridazur {

void LocalizerManager::OnLocaleSet(const ILocale&, const ILocale& newLocaleUI)
{
    // The content locale is ignored; a change of that one alone ends here.
    if (localeUI == &newLocaleUI) {
        return;
    }
    // Stored first, so that a localizer enabled by this pass is written in the new language.
    localeUI = &newLocaleUI;
    UpdateLocalizers(newLocaleUI);
    UpdateLocalizables(newLocaleUI);
}

void LocalizerManager::Register(ILocalizer& localizer)
{
    // Filing it in one list only keeps an object with both interfaces from being updated twice in
    // a pass.
    if (auto* localizable = dynamic_cast<ILocalizable*>(&localizer)) {
        Register(*localizable);
        return;
    }
    // Must come before the update below, because a field can only be written once its member has
    // been found.
    localizer.Initialize();
    localizers.emplace_back(&localizer);
    if (localeUI) {
        UpdateLocalizer(*localeUI, localizer, false);
    }
}

void LocalizerManager::Unregister(ILocalizer& localizer)
{
    // Erasing from a list that does not hold the object does nothing, so both lists can be tried.
    std::erase(localizers, &localizer);
    if (auto* localizable = dynamic_cast<ILocalizable*>(&localizer)) {
        Unregister(*localizable);
    }
}

void LocalizerManager::Register(ILocalizable& localizable)
{
    localizables.emplace_back(&localizable);
    // As for localizers, members are looked up before the first write; with no locale yet, writing
    // waits for OnLocaleSet.
    Intialize(localizable);
    if (localeUI) {
        Localize(localizable);
    }
}

void LocalizerManager::Intialize(ILocalizable& localizable)
{
    for (LocalizedField& field : localizable.LocalizedFields()) {
        field.InitializeHierarchy(localizable);
    }
}

void LocalizerManager::Localize(const ILocale& in, ILocalizable& localizable)
{
    for (const LocalizedField& field : localizable.LocalizedFields()) {
        Write(field, in, *localizationManager);
    }
}

void LocalizerManager::Write(const LocalizedMember& field, const ILocale& in, const LocalizationManager& source)
{
    // A single built-in value is fetched by key and set directly. Lists and other types hold
    // objects with fields of their own, so those are visited instead, to any depth: a list of
    // three objects with two built-in fields each gives six writes.
    if (!field.IsEnumerable() && field.LocalizableMode() == LocalizableType::BuiltIn) {
        // A member that was not found has no type to look up; setting it is what reports that.
        field.SetValue(field.IsInitialized() ? source.GetObject(*field.FieldType(), field.Key(), in) : Value());
        return;
    }
    for (ILocalizable* nested : field.NestedLocalizables()) {
        for (const LocalizedField& inner : nested->LocalizedFields()) {
            Write(inner, in, source);
        }
    }
}

void LocalizerManager::UpdateLocalizers(const ILocale& in)
{
    // Iterates over a copy, because a pass can enable or disable other localizers, and changing
    // the vector would invalidate the loop. Those added meanwhile are written by Register.
    for (const auto& localizer : std::vector(localizers)) {
        if (localizer) {
            UpdateLocalizer(in, *localizer, false);
        }
    }
}

void LocalizerManager::UpdateLocalizer(const ILocale& in, ILocalizer& localizer, bool force)
{
    localizer.Localize(in, *localizationManager, force);
}

void LocalizerManager::UpdateLocalizables(const ILocale& in)
{
    for (const auto& localizable : std::vector(localizables)) {
        if (localizable) {
            Localize(in, *localizable);
        }
        // An object filed here may also be a localizer; it then runs its own pass too, after its
        // fields are written.
        if (auto* localizer = localizable.As<ILocalizer>()) {
            UpdateLocalizer(in, *localizer, false);
        }
    }
}

Value LocalizerManager::GetObject(const std::type_info& valueType, const std::string& key, const ILocale& in) const
{
    return localizationManager->GetObject(valueType, key, in);
}

void LocalizerManager::Tell(void (IComponentLocalizer::*callback)(ILocalizer&, Component&), ILocalizer& localizer,
                            Component& component)
{
    for (const auto& componentLocalizer : std::vector(componentLocalizers)) {
        // typeid gives the dynamic class and is compared for equality, so a component of a derived
        // class does not match a handler for its base.
        if (componentLocalizer && componentLocalizer->ComponentType() == typeid(component)) {
            (*componentLocalizer.*callback)(localizer, component);
        }
    }
}

}  // namespace VEXO::Dorivaridazur
