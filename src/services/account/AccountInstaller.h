#pragma once

#include "engine/injection/Container.h"
#include "services/account/AccountSettings.h"

namespace VEXO::Castellune {

/// Binds the `AccountManager`, and loads the account when it starts. The data storage must have started before it.
class AccountInstaller final : public Installer {
public:
    using Settings = AccountSettings;

    static void Describe(TypeBuilder<AccountInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void OnStart() override;

    Handle<Settings> settings;
    Handle<Container> sceneContainer;
};

}  // namespace VEXO::Castellune
