/*
 * Creates the localization services in the container, connects them and starts them.
 * InstallBindings sets the handles that the other methods use without a test, so it has to run
 * before them. OnCreated then registers the two locale handlers, lets each plug-in on this object
 * call back into Install, and applies the settings.
 */
#include "localization/system/LocalizationSystem.h"

#include "engine/scenes/Scene.h"
#include "localization/locales/LocaleManager.h"
#include "localization/localizers/LocalizerManager.h"
#include "localization/system/LocalizationManager.h"

namespace VEXO::Dorivaridazur {

// "language" has no field of its own: it reads and writes the interface locale through
// `localeManager`, so it works only after InstallBindings.
void LocalizationSystem::Describe(TypeBuilder<LocalizationSystem>& type)
{
    type.Base<Installer>()
        .Field("localeSettings", &LocalizationSystem::localeSettings)
        .Property(
            "language",
            [](const LocalizationSystem& system) { return system.localeManager->LocaleUI()->CultureName(); },
            [](LocalizationSystem& system, const std::string& name) { system.localeManager->SetLocaleUI(name); });
}

void LocalizationSystem::InstallBindings(Container& container)
{
    container.Bind<LocaleSettings>(*localeSettings);
    // Order matters from here on, as later services are given handles that earlier lines set.
    localeManager = &container.BindNew<LocaleManager>(localeSettings);
    localizationBundleManager = &container.BindNew<LocalizationModuleManager>();
    localizationManager = &container.BindNew<LocalizationManager>(localizationBundleManager, *localeSettings);
    localizerManager = &container.BindNew<LocalizerManager>(localizationManager);
}

void LocalizationSystem::Install(std::shared_ptr<ILocalizationTypeManager> manager, std::type_index boundAs,
                                 std::type_index bundleAs,
                                 const std::vector<LocalizationModuleManager::Parser>& parsers)
{
    // Taken before the move empties `manager` and tested after registration, which drops a second
    // manager for the same value type; nothing is bound for a dropped one.
    const Handle<ILocalizationTypeManager> offered = manager.get();
    localizationManager->RegisterLocalizationManager(std::move(manager));
    if (offered) {
        Container& container = object().GetScene()->GetContainer();
        container.Bind(boundAs, *offered);
        container.BindPerRequest(bundleAs, [bundle = &offered->LocalizationBundleType()] { return bundle->Create(); });
    }
    for (const auto& parser : parsers) {
        localizationBundleManager->RegisterBundleParser(parser);
    }
}

void LocalizationSystem::OnCreated()
{
    // In this order, so that the bundles are loaded by the time the localizers write their values.
    localeManager->RegisterLocaleHandler(*localizationManager);
    localeManager->RegisterLocaleHandler(*localizerManager);
    for (ILocalizationPlugin* plugin : object().GetComponents<ILocalizationPlugin>()) {
        plugin->SetUp(*this);
    }
    // Last, because a manager registered later is not handed the locales that are already loaded.
    localeManager->SetLocaleSettings();
}

void LocalizationSystem::OnDestroyed()
{
    localeManager->UnregisterdLocaleHandler(*localizationManager);
    localeManager->UnregisterdLocaleHandler(*localizerManager);
}

}  // namespace VEXO::Dorivaridazur
