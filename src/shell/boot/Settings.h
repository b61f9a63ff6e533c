// The master settings asset, and how its records reach the systems.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/injection/Container.h"

namespace VEXO {

class Settings : public DataAsset {
public:
    static void Describe(TypeBuilder<Settings>& type);

    /// The records to bind, which are members of this asset.
    virtual std::vector<Object*> GetBindings() { return {}; }
};

/// Binds each record of a run-time copy of the master settings under the record's own type, so that what the game
/// changes while it runs never reaches the asset.
class SettingsInstaller final : public Installer {
public:
    static void Describe(TypeBuilder<SettingsInstaller>& type);

    void InstallBindings(Container& container) override;

    const Asset<Settings>& MasterSettings() const { return masterSettings; }
    /// Null until the bindings are installed.
    const Asset<Settings>& GetSettings() const { return settings; }

private:
    /// Notes for designers, which change nothing at run time.
    bool saveDuringPlay = false;
    bool userSettings = false;
    Asset<Settings> masterSettings;
    Asset<Settings> settings;
};

}  // namespace VEXO
