#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/objects/SceneObject.h"

class GOLoadBase;

/// What the older scene loader and its fade screen share. Reached through `GetService<SceneLoaderState>()`.
struct SceneLoaderState {
    engine::Asset<engine::SceneObject> m_LoadAnimPrefab;
    std::string m_ScToLoad = "ScMenu";
    /// The fade that is on the screen.
    engine::Handle<GOLoadBase> m_Loader;

    /// These two are cleared when they have been raised: when a load is accepted, and when the loading scene starts.
    engine::Event<> m_OnLevelExit;
    engine::Event<> m_OnLoad;
    /// These two are raised whenever the target begins to load.
    engine::Event<> m_OnLoadPersistent;
    engine::Event<const std::string&> m_OnLoadPersistentSz;
    /// When the loading scene goes, which is when the fade-out starts.
    engine::Event<> m_OnExitLoad;

    /// From the start of the fade-in to the end of the fade-out.
    bool m_IsLoading = false;
    std::string m_LastScene;
};
