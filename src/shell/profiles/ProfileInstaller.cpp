/*
 * Connects the profile settings to the manager: both are injected, and the start hook hands the
 * configured limit to the load.
 */
#include "shell/profiles/ProfileInstaller.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/profiles/ProfileManager.h"

namespace VEXO {

void ProfileInstaller::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("numberOfProfiles", &Settings::numberOfProfiles);
}

void ProfileInstaller::Describe(TypeBuilder<ProfileInstaller>& type)
{
    type.Base<Installer>()
        .Inject(&ProfileInstaller::settings)
        .Inject(&ProfileInstaller::manager)
        .Property("manager", &ProfileInstaller::manager);
}

void ProfileInstaller::InstallBindings(Container& container)
{
    container.BindLazy<ProfileManager>();
}

void ProfileInstaller::OnStart()
{
    // Throws `ProfileException` when more profiles are stored than this limit allows.
    manager->LoadProfiles(settings->numberOfProfiles);
}

}  // namespace VEXO
