#pragma once

#include "engine/injection/Container.h"
#include "shell/profiles/RawProfiles.h"

namespace VEXO {

class ProfileManager;

/// Binds the `ProfileManager`, and loads the profiles when it starts, which must be after the data storage has.
class ProfileInstaller final : public Installer {
public:
    struct Settings : Object {
        static void Describe(TypeBuilder<Settings>& type);

        std::uint32_t numberOfProfiles = RawProfiles::DefaultMaxProfile;
    };

    static void Describe(TypeBuilder<ProfileInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void OnStart() override;

    Handle<Settings> settings;
    Handle<ProfileManager> manager;
};

}  // namespace VEXO
