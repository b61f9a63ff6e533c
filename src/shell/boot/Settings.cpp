/*
 * Copies the master settings and binds the copy's records into the container, one by one.
 */
#include "shell/boot/Settings.h"

#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Base<DataAsset>();
}

void SettingsInstaller::Describe(TypeBuilder<SettingsInstaller>& type)
{
    type.Base<Installer>()
        .Field("saveDuringPlay", &SettingsInstaller::saveDuringPlay)
        .Field("userSettings", &SettingsInstaller::userSettings)
        .Field("masterSettings", &SettingsInstaller::masterSettings)
        .Property("settings", &SettingsInstaller::GetSettings);
}

void SettingsInstaller::InstallBindings(Container& container)
{
    settings = GetResources().Clone(masterSettings);
    // The records are members of the copy, so the settings field must hold it for as long as they
    // are in use.
    for (Object* record : settings->GetBindings()) {
        // Each system calls its record by this one name.
        Log::Info("Setting Bind: Settings");
        // typeid on the dereferenced pointer gives the record's actual type, not Object, so each
        // system can ask for its own type.
        container.Bind(typeid(*record), *record);
    }
}

}  // namespace VEXO
