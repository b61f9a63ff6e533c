// One run of the program: it owns the scenes, assets, clocks and services, and steps them frame by frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

struct RuntimeOptions {
    /// Earlier folders hide the files of later ones.
    std::vector<std::filesystem::path> contentFolders;
    /// Where the program keeps what it stores.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 0;
    std::chrono::system_clock::time_point startTime;
};

/// The points of a frame at which services do their work. A frame is: scene loads, `Input`, start steps, updates,
/// routines, `Animation`, `CameraRig`, late updates, `Layout`, `Culling`, end-of-frame routines, destruction, `End`.
/// Whoever steps the runtime draws between frames.
enum class FramePhase { Input, Animation, CameraRig, Layout, Culling, End };

/// There is one at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    /// Frees everything without running a hook or a phase, as a crash would. Call `Quit` first for a clean end.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws `InvalidOperationError` when there is none.
    static Runtime& Current();

    /// Runs one frame that lasts `realSeconds`.
    void Step(float realSeconds);
    /// Tells the components that the application was paused or resumed, then runs the `End` phase.
    void SetPaused(bool paused);
    /// Runs the quit hooks, the disable and destroy hooks of every scene, and a last `End` phase.
    void Quit();

    Event<>& On(FramePhase phase);
    const RuntimeOptions& Options() const;

    /// The one `T` of this run, made by its default constructor when first asked for. Services are freed after the
    /// scenes and assets, the newest first.
    template <class T>
    T& Service()
    {
        void* existing = FindService(typeid(T));
        return *static_cast<T*>(existing != nullptr ? existing : AddService(typeid(T), std::make_shared<T>()));
    }

    /// What the game wishes of whoever steps the runtime.
    int targetFrameRate = 30;
    bool quitRequested = false;

    struct Parts;
    Parts& parts() const { return *ownParts; }

private:
    void* FindService(const std::type_info& type) const;
    void* AddService(const std::type_info& type, std::shared_ptr<void> service);
    void Run(FramePhase phase);

    std::unique_ptr<Parts> ownParts;
};

template <class T>
T& GetService()
{
    return Runtime::Current().Service<T>();
}

}  // namespace engine
