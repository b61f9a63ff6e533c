// Writes localized values into the members of the components beside it:
//
//     Localizer: { keys: { text: Home.play, font: Font.title } }
#pragma once

#include <map>
#include <string>
#include <vector>

#include "localization/fields/LocalizedField.h"
#include "localization/locales/ILocale.h"

namespace VEXO::Dorivaridazur {

class LocalizationManager;
class Localizer;
class LocalizerManager;

class ILocalizer {
public:
    virtual ~ILocalizer() = default;

    virtual void Initialize() = 0;
    virtual void Localize(const ILocale& locale, LocalizationManager& localizationManager, bool force) = 0;
};

/// A component that is told before and after a localizer on its object writes.
class ILocalizerCallbackReceiver {
public:
    virtual ~ILocalizerCallbackReceiver() = default;

    virtual void OnBeforeLocalize(const ILocale&, Localizer&, LocalizationManager&) {}
    virtual void OnAfterLocalize(const ILocale&, Localizer&, LocalizationManager&) = 0;
};

/// A member that the component's own class declares, and the key of its value.
class LocalizedComponentField : public LocalizedMember {
public:
    static void Describe(TypeBuilder<LocalizedComponentField>& type);

    LocalizedComponentField() = default;
    LocalizedComponentField(Component& component, std::string name, std::string key = {});

    /// A name that is no member is no error until the field is written.
    void Initialize();
    const Handle<Component>& GetContainer() const { return container; }

private:
    Handle<Component> container;
};

class Localizer : public Component, public ILocalizer {
public:
    static void Describe(TypeBuilder<Localizer>& type);

    /// The locale that the members show now; null before the first pass.
    const Asset<ILocale>& Locale() const { return locale; }
    void SetLocale(const ILocale* value) { locale = const_cast<ILocale*>(value); }

    const std::vector<LocalizedComponentField>& LocalizedFields() const { return localizedFields; }
    const LocalizedComponentField& GetField(int index) const;
    /// The component must be on this object.
    void AddField(Component& component, const std::string& fieldName, const std::string& key = {});
    void RemoveField(const Component& component, const std::string& fieldName);

    void Initialize(LocalizerManager& manager);
    void Initialize() override;
    void Localize(const ILocale& newLocale, LocalizationManager& localizationManager, bool force) override;
    /// Finds the members of a data object, then writes them.
    void Localize(ILocalizable& localizable) { Localize(*locale, localizable); }
    void Localize(const ILocale& in, ILocalizable& localizable);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    using Keys = std::map<std::string, std::string>;

    Keys GetKeys() const;
    /// The short way to write fields in content: each member is that of the first component that declares it.
    void SetKeys(const Keys& keys);

    Handle<LocalizerManager> localizerManager;
    std::vector<LocalizedComponentField> localizedFields;
    Asset<ILocale> locale;
    std::vector<Handle<ILocalizerCallbackReceiver>> receivers;
};

}  // namespace VEXO::Dorivaridazur
