// Puts the localization services together.
#pragma once

#include <memory>
#include <vector>

#include "engine/injection/Container.h"
#include "localization/bundles/LocalizationTypeManager.h"
#include "localization/modules/LocalizationModuleManager.h"

namespace VEXO::Dorivaridazur {

class LocaleManager;
class LocaleSettings;
class LocalizationManager;
class LocalizationSystem;
class LocalizerManager;

/// A component beside the system that adds one value type to it.
class ILocalizationPlugin {
public:
    virtual ~ILocalizationPlugin() = default;

    virtual const Type& LocalizationTypeManagerType() const = 0;
    virtual void SetUp(LocalizationSystem& system) = 0;
};

/// Lookups without a type ask the plug-ins in their order on this object.
class LocalizationSystem final : public Installer {
public:
    /// Before whatever shows a text, and before the profiles choose a language.
    static constexpr int CreationOrder = -1000;

    static void Describe(TypeBuilder<LocalizationSystem>& type);

    LocalizationSystem() { creationOrder = CreationOrder; }

    void InstallBindings(Container& container) override;
    /// Binds the manager as `boundAs` and its kind of bundle, a new one for each request, as `bundleAs`; and
    /// registers the manager and the parsers.
    void Install(std::shared_ptr<ILocalizationTypeManager> manager, std::type_index boundAs, std::type_index bundleAs,
                 const std::vector<LocalizationModuleManager::Parser>& parsers);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Asset<LocaleSettings> localeSettings;
    Handle<LocaleManager> localeManager;
    Handle<LocalizationManager> localizationManager;
    Handle<LocalizerManager> localizerManager;
    Handle<LocalizationModuleManager> localizationBundleManager;
};

template <class Manager, class... Parsers>
class LocalizationPlugin final : public Component, public ILocalizationPlugin {
public:
    static void Describe(TypeBuilder<LocalizationPlugin>& type)
    {
        type.template Base<Component>().template Implements<ILocalizationPlugin>();
    }

    const Type& LocalizationTypeManagerType() const override { return TypeOf<Manager>(); }
    void SetUp(LocalizationSystem& system) override
    {
        using ValueType = typename Manager::ValueType;
        system.Install(std::make_shared<Manager>(), typeid(LocalizationTypeManager<ValueType>),
                       typeid(LocalizationBundle<ValueType>), {std::make_shared<Parsers>()...});
    }
};

class LocalizationTextBundleDotPropertiesParser;

using LocalizationTextPlugin = LocalizationPlugin<LocalizationTextManager, LocalizationTextBundleDotPropertiesParser>;
using LocalizationFontPlugin = LocalizationPlugin<LocalizationFontManager>;
using LocalizationSpritePlugin = LocalizationPlugin<LocalizationSpriteManager>;
using LocalizationAudioClipPlugin = LocalizationPlugin<LocalizationAudioClipManager>;

}  // namespace VEXO::Dorivaridazur
