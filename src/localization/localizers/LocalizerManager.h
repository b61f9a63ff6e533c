// Rewrites everything that is localized when the interface locale changes.
#pragma once

#include <string>
#include <vector>

#include "localization/localizers/Localizer.h"

namespace VEXO::Dorivaridazur {

/// Special treatment for the components of one exact class.
class IComponentLocalizer {
public:
    virtual ~IComponentLocalizer() = default;

    virtual const std::type_info& ComponentType() const = 0;
    virtual void BeforeLocalize(ILocalizer& localizer, Component& component) = 0;
    virtual void AfterLocalize(ILocalizer& localizer, Component& component) = 0;
};

/// Whatever registers while a locale is known is written at once.
class LocalizerManager final : public Object, public ILocaleHandler {
public:
    explicit LocalizerManager(Handle<LocalizationManager> localizationManager)
        : localizationManager(std::move(localizationManager))
    {
    }

    void OnLocaleSet(const ILocale& newLocale, const ILocale& newLocaleUI) override;

    /// A localizer that is also an `ILocalizable` is filed as that.
    void Register(ILocalizer& localizer);
    void Unregister(ILocalizer& localizer);
    void Register(ILocalizable& localizable);
    void Unregister(ILocalizable& localizable) { std::erase(localizables, &localizable); }
    void Register(IComponentLocalizer& componentLocalizer) { componentLocalizers.emplace_back(&componentLocalizer); }
    void Unregister(IComponentLocalizer& componentLocalizer) { std::erase(componentLocalizers, &componentLocalizer); }

    static void Intialize(ILocalizable& localizable);
    void Localize(ILocalizable& localizable) { Localize(*localeUI, localizable); }
    void Localize(const ILocale& in, ILocalizable& localizable);
    /// Writes one member, or the members of the objects that it holds.
    static void Write(const LocalizedMember& field, const ILocale& in, const LocalizationManager& source);

    void UpdateLocalizers(const ILocale& in);
    void UpdateLocalizer(const ILocale& in, ILocalizer& localizer, bool force);
    void UpdateLocalizables(const ILocale& in);
    Value GetObject(const std::type_info& valueType, const std::string& key, const ILocale& in) const;

    void BeforeLocalize(ILocalizer& localizer, Component& component)
    {
        Tell(&IComponentLocalizer::BeforeLocalize, localizer, component);
    }
    void AfterLocalize(ILocalizer& localizer, Component& component)
    {
        Tell(&IComponentLocalizer::AfterLocalize, localizer, component);
    }

private:
    void Tell(void (IComponentLocalizer::*callback)(ILocalizer&, Component&), ILocalizer& localizer,
              Component& component);

    Handle<LocalizationManager> localizationManager;
    Asset<const ILocale> localeUI;
    std::vector<Handle<IComponentLocalizer>> componentLocalizers;
    std::vector<Handle<ILocalizer>> localizers;
    std::vector<Handle<ILocalizable>> localizables;
};

}  // namespace VEXO::Dorivaridazur
