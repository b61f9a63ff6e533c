/*
 * Turns scene documents into live object trees and takes them down again. Load and Unload merely
 * queue a request; the runtime's Step calls CarryOutRequests, which passes it to LoadNow or
 * UnloadNow. LoadNow builds the tree, lists it in `loaded` and has Enter inject and wake it. The
 * persistent scene is kept outside `loaded`, so it is never unloaded with the others.
 */
#include "engine/scenes/Scenes.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/content/TreeBuilder.h"
#include "engine/runtime/RuntimeParts.h"

namespace engine {
namespace {

constexpr std::string_view SceneFolder = "scenes/";
constexpr const char* PersistentName = "Persistent";

LifeCycle& GetLifeCycle()
{
    return Runtime::Current().parts().lifeCycle;
}

const Value* SceneDocument(std::string_view name)
{
    return GetResources().FindDocument(std::string(SceneFolder).append(name));
}

void Fill(Scene& scene, const Value& document)
{
    TreeBuilder builder;
    builder.AddScene(document, scene.Top());
    builder.ReadFields();
}

}  // namespace

Scenes::Scenes() : persistent(std::make_unique<Scene>(PersistentName, nullptr)) {}

Scenes::~Scenes()
{
    while (!loaded.empty()) {
        // Moved out first, so that `loaded` no longer lists a scene while its objects are being
        // freed. The persistent scene is a member and goes after all of these.
        const std::unique_ptr<Scene> last = std::move(loaded.back());
        loaded.pop_back();
    }
}

std::shared_ptr<SceneOperation> Scenes::Load(std::string name, LoadSceneMode mode)
{
    // The queue and the caller share the operation. Through it the caller can hold the load back
    // with `allowActivation`, or call it off by setting `isDone`.
    return requests.emplace_back(std::make_shared<SceneOperation>(), std::move(name), mode, nullptr).operation;
}

std::shared_ptr<SceneOperation> Scenes::Unload(Scene& scene)
{
    if (&scene == persistent.get()) {
        throw ArgumentError("The persistent scene cannot be unloaded");
    }
    return requests.emplace_back(std::make_shared<SceneOperation>(), "", LoadSceneMode::Single, &scene).operation;
}

bool Scenes::Exists(std::string_view name) const
{
    try {
        return SceneDocument(name) != nullptr;
    } catch (const ContentError&) {
        return true;  // Loading it will report what is wrong with it.
    }
}

std::vector<std::string> Scenes::Names() const
{
    std::vector<std::string> names = GetResources().List(SceneFolder);
    for (std::string& name : names) {
        // "scenes/Home" loses its first 7 characters and becomes "Home".
        name.erase(0, SceneFolder.size());
    }
    return names;
}

std::vector<Scene*> Scenes::Loaded() const
{
    std::vector<Scene*> scenes;
    for (const auto& scene : loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

std::vector<Scene*> Scenes::WithPersistent() const
{
    std::vector<Scene*> scenes = Loaded();
    scenes.insert(scenes.begin(), persistent.get());
    return scenes;
}

Scene* Scenes::Find(std::string_view name) const
{
    const auto found = std::ranges::find(loaded, name, &Scene::Name);
    return found == loaded.end() ? nullptr : found->get();
}

Scene& Scenes::Active() const
{
    // Without a live scene in the handle, the oldest loaded one counts as active. A single load
    // relies on this: it leaves just the new scene in `loaded` and does not set the handle.
    if (active) {
        return *active;
    }
    return loaded.empty() ? *persistent : *loaded.front();
}

void Scenes::FillPersistent(const Value& document)
{
    // The scene itself stays, since services may already have put objects and bindings into it.
    GetLifeCycle().PutToSleep(persistent->Top());
    Fill(*persistent, document);
    Enter(*persistent);
    GetLifeCycle().RunStarts();
}

Scene& Scenes::LoadNow(std::string name, const Value& document, LoadSceneMode mode)
{
    // A single load ignores "parent", since every scene that could be named there is about to be
    // unloaded.
    const Value* parentName = mode == LoadSceneMode::Additive ? document.Find("parent") : nullptr;
    Scene* parent = parentName != nullptr ? Find(parentName->AsText()) : persistent.get();
    // Only a named parent can be missing, so `parentName` is not null in here.
    if (parent == nullptr) {
        throw ContentError(parentName->origin.ToString() + ": the parent scene " + parentName->AsText() +
                           " is not loaded");
    }
    // Built before anything is unloaded, so that a faulty file leaves the game where it was.
    auto built = std::make_unique<Scene>(std::move(name), &parent->GetContainer());
    Fill(*built, document);
    ++builtCount;
    if (mode == LoadSceneMode::Single) {
        UnloadAll();
    }
    Scene& scene = *loaded.emplace_back(std::move(built));
    Enter(scene);
    if (mode == LoadSceneMode::Single) {
        Log::Guard([&] { activeSceneChanged.Raise({}, scene.Name()); });
    }
    // A listener that fails is logged, and the start steps below still run.
    Log::Guard([&] { sceneLoaded.Raise(scene, mode); });
    GetLifeCycle().RunStarts();
    return scene;
}

void Scenes::Enter(Scene& scene)
{
    Container& container = scene.GetContainer();
    LifeCycle::Author(scene.Top());
    // Installers come before the injection, which draws on their bindings, and both come before
    // waking, so that creation steps find their dependencies in place.
    container.RunInstallers(scene.Top());
    container.InjectTree(scene.Top());
    GetLifeCycle().Wake(scene.Top());
}

void Scenes::CarryOutRequests()
{
    // Those that the loaded scenes make in turn wait for the next frame.
    for (std::size_t left = requests.size(); left > 0; --left) {
        // A copy, because the entry is popped before the work is done while `operation` still
        // refers to what the request holds.
        const Request request = requests.front();
        SceneOperation& operation = *request.operation;
        // Whoever asked for it has called it off.
        if (operation.isDone) {
            requests.pop_front();
            continue;
        }
        // The request stays at the front and is looked at again next frame. Its document has not
        // been looked up yet, so a missing scene is reported only once activation is allowed.
        if (!operation.allowActivation) {
            operation.progress = SceneOperation::ReadyProgress;
            return;
        }
        requests.pop_front();
        operation.failed = !Log::Guard([&] {
            if (request.toUnload) {
                UnloadNow(*request.toUnload);
            } else if (const bool isLoad = request.toUnload.Id() == 0; isLoad) {
                const Value* document = SceneDocument(request.name);
                if (document == nullptr) {
                    throw ContentError("There is no scene named '" + request.name + "'");
                }
                LoadNow(request.name, *document, request.mode);
            }
        });
        operation.progress = 1.0F;
        operation.isDone = true;
    }
}

void Scenes::UnloadNow(Scene& scene)
{
    GetLifeCycle().DestroyNow(scene.Top());
    const auto entry = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    // The lines below still use `scene` after its entry is erased, so it is handed to the life
    // cycle instead of being freed with the entry.
    GetLifeCycle().Bury(std::move(*entry));
    loaded.erase(entry);
    scene.MarkDestroyed();
    Log::Guard([&] { sceneUnloaded.Raise(scene); });
}

// The newest first: a chunk's savers need the save system of the scene that was loaded before it.
void Scenes::UnloadAll()
{
    while (!loaded.empty()) {
        UnloadNow(*loaded.back());
    }
}

}  // namespace engine
