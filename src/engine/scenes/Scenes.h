// Loading and unloading scenes.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/reflection/Value.h"
#include "engine/scenes/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };
constexpr std::string_view EnumNames(LoadSceneMode)
{
    return "Single Additive";
}

/// A load or unload that was asked for. They are carried out in order, between frames.
struct SceneOperation {
    /// What `progress` reads while a load is ready and only waits for `allowActivation`.
    static constexpr float ReadyProgress = 0.9F;

    /// While false, a load stops short of entering its scene, and holds up the operations behind it.
    bool allowActivation = true;
    float progress = 0.0F;
    /// Also set when the operation failed, which has then been logged.
    bool isDone = false;
    bool failed = false;
};

/// The scene "Home" is the document "scenes/Home". Reached through `GetScenes()`.
class Scenes {
public:
    Scenes();
    ~Scenes();

    /// A single load first unloads every other scene, and makes the new one the active scene.
    std::shared_ptr<SceneOperation> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> Unload(Scene& scene);
    /// Whether the content has a scene of that name.
    bool Exists(std::string_view name) const;
    /// The names of all scenes of the content, sorted. A scene's place in here is its build index.
    std::vector<std::string> Names() const;

    /// In order of loading, without the persistent scene.
    std::vector<Scene*> Loaded() const;
    Scene* Find(std::string_view name) const;
    /// Where new objects go. The persistent scene while no other is loaded.
    Scene& Active() const;
    void SetActive(Scene& scene) { active = &scene; }

    /// Survives every load, and holds the root container. `Persistent().Adopt(object)` keeps an object alive.
    Scene& Persistent() const { return *persistent; }

    /// Every component of a class or interface in every scene, the persistent one first.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> found;
        for (Scene* scene : WithPersistent()) {
            const auto inScene = scene->Top().GetComponentsInChildren<T>(search);
            found.insert(found.end(), inScene.begin(), inScene.end());
        }
        return found;
    }
    template <class T>
    T* FindFirst(Search search = Search::ActiveOnly) const
    {
        const auto found = FindAll<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    std::vector<Scene*> WithPersistent() const;

    /// These two act at once and throw `ContentError`, so they are for start-up and tests, not for hooks.
    void FillPersistent(const Value& document);
    Scene& LoadNow(std::string name, const Value& document, LoadSceneMode mode);

    /// How many scenes have been built since the start, so that a frame can tell whether it built one.
    int BuiltCount() const { return builtCount; }

    /// After the scene's creation steps and before its start steps.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    /// After the scene's objects have been destroyed.
    Event<Scene&> sceneUnloaded;
    /// With the names of the old scene, empty when that is gone, and of the new one.
    Event<const std::string&, const std::string&> activeSceneChanged;

private:
    friend class Runtime;

    struct Request {
        std::shared_ptr<SceneOperation> operation;
        /// Empty for an unload.
        std::string name;
        LoadSceneMode mode;
        Handle<Scene> toUnload;
    };

    void CarryOutRequests();
    void UnloadNow(Scene& scene);
    void UnloadAll();
    void Enter(Scene& scene);

    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    Handle<Scene> active;
    std::deque<Request> requests;
    int builtCount = 0;
};

Scenes& GetScenes();

}  // namespace engine
