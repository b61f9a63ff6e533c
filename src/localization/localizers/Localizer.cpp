/*
 * Connects keys to members of the components on one object and writes the localized values into
 * them. Fields come from content or from AddField, and each must be initialized, which looks up
 * its member, before it can be written. Enabling registers the localizer with the manager, which
 * initializes the fields and starts a pass if a locale is known. A pass tells the receivers,
 * writes the fields in order and tells the receivers again.
 */
#include "localization/localizers/Localizer.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "localization/localizers/LocalizerManager.h"

namespace VEXO::Dorivaridazur {

void LocalizedComponentField::Describe(TypeBuilder<LocalizedComponentField>& type)
{
    type.Base<LocalizedMember>().Field("container", &LocalizedComponentField::container);
}

LocalizedComponentField::LocalizedComponentField(Component& component, std::string name, std::string key)
    : LocalizedMember(std::move(name), std::move(key)), container(&component)
{
}

void LocalizedComponentField::Initialize()
{
    // A field whose component is unset or gone is skipped and stays unresolved.
    if (container) {
        Resolve(container, Lookup::OwnClass);
        InitializeNested({});
    }
}

void Localizer::Describe(TypeBuilder<Localizer>& type)
{
    type.Base<Component>()
        .Inject(&Localizer::localizerManager)
        .Field("localizedFields", &Localizer::localizedFields)
        .Field("locale", &Localizer::locale)
        .Property("keys", &Localizer::GetKeys, &Localizer::SetKeys);
}

const LocalizedComponentField& Localizer::GetField(int index) const
{
    if (index < 0 || index >= std::ssize(localizedFields)) {
        throw ArgumentOutOfRangeError("There is no localized field " + std::to_string(index) + " in " +
                                      object().Path());
    }
    return localizedFields[static_cast<std::size_t>(index)];
}

void Localizer::AddField(Component& component, const std::string& fieldName, const std::string& key)
{
    // A foreign component is logged and ignored rather than thrown, so the caller gets no sign of
    // it.
    if (&component.object() != &object()) {
        Log::Error("The component " + TypeNameOf(component) + " is not contained by the same game object " +
                   object().name + " as Localizable component");
        return;
    }
    // This finds the member but writes no value. That takes another pass, which must be forced if
    // the locale has not changed.
    localizedFields.emplace_back(component, fieldName, key).Initialize();
}

void Localizer::RemoveField(const Component& component, const std::string& fieldName)
{
    // Removes the first match only; no match is not an error.
    const auto found = std::ranges::find_if(localizedFields, [&](const auto& field) {
        return field.GetContainer() == &component && field.Name() == fieldName;
    });
    if (found != localizedFields.end()) {
        localizedFields.erase(found);
    }
}

Localizer::Keys Localizer::GetKeys() const
{
    Keys keys;
    for (const auto& field : localizedFields) {
        // emplace keeps the first entry, so if two components have a field called "text", only the
        // earlier one's key is listed.
        keys.emplace(field.Name(), field.Key());
    }
    return keys;
}

void Localizer::SetKeys(const Keys& keys)
{
    const auto components = object().GetComponents<Component>();
    for (const auto& [name, key] : keys) {
        const auto holder = std::ranges::find_if(components, [&name](Component* component) {
            const Type* type = InstanceOf(*component).type;
            const Member* member = type->FindMember(name);
            // FindMember may return an inherited member; comparing the declaring type rules that
            // out, in line with the OwnClass lookup used when the field is initialized.
            return member != nullptr && member->declaringType == type;
        });
        if (holder == components.end()) {
            throw FormatError("no component of this object declares '" + name + "' in its own class");
        }
        // Drops an existing field for the same member, so that setting a key again replaces it.
        // Fields not named in keys are kept.
        RemoveField(**holder, name);
        // Not initialized here; registration does that when the localizer is enabled.
        localizedFields.emplace_back(**holder, name, key);
    }
}

void Localizer::Initialize(LocalizerManager& manager)
{
    localizerManager = &manager;
    Initialize();
}

void Localizer::Initialize()
{
    for (auto& field : localizedFields) {
        field.Initialize();
    }
}

void Localizer::Localize(const ILocale& newLocale, LocalizationManager& localizationManager, bool force)
{
    // Makes repeated calls cheap: enabling again in the same locale rewrites nothing, while a
    // locale change missed when disabled is caught up then.
    if (locale == &newLocale && !force) {
        return;
    }
    // Set before the receivers are told, so they read the new locale, and an unforced call from
    // one of them for the same locale returns at once instead of recursing.
    SetLocale(&newLocale);
    const auto tell = [&](auto callback) {
        for (const auto& receiver : receivers) {
            if (receiver) {
                (*receiver.*callback)(newLocale, *this, localizationManager);
            }
        }
    };
    tell(&ILocalizerCallbackReceiver::OnBeforeLocalize);
    for (const auto& field : localizedFields) {
        LocalizerManager::Write(field, newLocale, localizationManager);
    }
    tell(&ILocalizerCallbackReceiver::OnAfterLocalize);
}

void Localizer::Localize(const ILocale& in, ILocalizable& localizable)
{
    // The members must be found before the manager writes them, since its Localize does not look
    // them up.
    LocalizerManager::Intialize(localizable);
    localizerManager->Localize(in, localizable);
}

void Localizer::OnCreated()
{
    // Collected once, at creation: a receiver added to the object later is not told.
    const auto found = object().GetComponents<ILocalizerCallbackReceiver>();
    receivers.assign(found.begin(), found.end());
}

void Localizer::OnEnabled()
{
    localizerManager->Register(*this);
}

void Localizer::OnDisabled()
{
    // The manager may already be gone, in which case there is no list left to leave.
    if (localizerManager) {
        localizerManager->Unregister(*this);
    }
}

}  // namespace VEXO::Dorivaridazur
