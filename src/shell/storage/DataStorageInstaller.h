#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/injection/Container.h"

namespace VEXO {

/// Binds `IDataStorage`, and opens it when it starts: it must start before anything that reads or writes the store.
class DataStorageInstaller final : public Installer {
public:
    struct Settings : Object {
        static void Describe(TypeBuilder<Settings>& type);

        /// Wipes the preferences at every start.
        bool freshStart = false;
        std::string dataStoragePrefix;
    };

    static void Describe(TypeBuilder<DataStorageInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void OnStart() override;

    Handle<Settings> settings;
    Handle<Container> sceneContainer;
};

}  // namespace VEXO
