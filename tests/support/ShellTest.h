// The fixture for tests that need the game's persistent services: settings, storage, profiles, scenes and sound.
#pragma once

#include "engine/content/Resources.h"
#include "engine/storage/Preferences.h"
#include "shell/storage/DataStorageInstaller.h"
#include "support/EngineTest.h"

class ShellTest : public EngineTest {
protected:
    ShellTest() { StartServices(); }

    /// A service or settings record of the root container.
    template <class T>
    static T& Resolve()
    {
        return engine::GetScenes().Persistent().GetContainer().Resolve<T>();
    }

    /// Stores a record as a damaged index of keys leaves it: there, but not listed.
    static void StoreUnlisted(const std::string& key, const std::string& text)
    {
        engine::GetPreferences().Set(Resolve<VEXO::DataStorageInstaller::Settings>().dataStoragePrefix + key, text);
    }
};
