#pragma once

/// What the older scene loader and its fade screen share. Reached through `GetService<SceneLoaderState>()`.
struct SceneLoaderState {
    /// From the start of the fade-in to the end of the fade-out.
    bool m_IsLoading = false;
};
