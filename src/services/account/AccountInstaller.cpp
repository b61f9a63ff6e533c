/*
 * Binds the account manager lazily, then on start resolves it and has it load the account.
 */
#include "services/account/AccountInstaller.h"

#include "engine/reflection/TypeBuilder.h"
#include "services/account/AccountManager.h"

namespace VEXO::Castellune {

using IntroMenu::AccountManagement::AccountManager;

void AccountInstaller::Describe(TypeBuilder<AccountInstaller>& type)
{
    type.Base<Installer>().Inject(&AccountInstaller::settings).Inject(&AccountInstaller::sceneContainer);
}

void AccountInstaller::InstallBindings(Container& container)
{
    container.BindLazy<AccountManager>();
}

void AccountInstaller::OnStart()
{
    auto& manager = sceneContainer->Resolve<AccountManager>();
    // The backend address is handed over first, so the manager already has it when the account is
    // loaded.
    manager.Initialize(settings->backendUrl);
    manager.LoadAccount();
}

}  // namespace VEXO::Castellune
