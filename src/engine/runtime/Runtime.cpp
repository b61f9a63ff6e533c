/*
 * Owns the one live runtime and drives its parts. Step moves the clock on first and then calls the
 * scenes, life cycle, scheduler and phase handlers in a fixed order, so that all of them read the
 * same times within a frame. The free functions at the end reach the parts through
 * Runtime::Current(), and so throw when there is no runtime.
 */
#include "engine/runtime/Runtime.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/runtime/RuntimeParts.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options) : ownParts(std::make_unique<Parts>(std::move(options)))
{
    // A constructor that throws runs no destructor, so `current` goes on pointing to the earlier
    // runtime.
    if (current != nullptr) {
        throw InvalidOperationError("There already is a runtime");
    }
    // Set before the scenes are made and woken, so that code run by them can already call
    // Current().
    current = this;
    ownParts->resources.emplace(ownParts->options.contentFolders);
    ownParts->lifeCycle.Wake(ownParts->scenes.emplace().Persistent().Top());
}

Runtime::~Runtime()
{
    ownParts->scheduler.StopAll();
    ownParts->scheduler.Sweep();
    ownParts->lifeCycle.FreeDestroyed();
    ownParts->scenes.reset();
    ownParts->resources.reset();
    while (!ownParts->services.empty()) {
        // Taken off the list before it is freed at the end of the turn, so its destructor sees a
        // list that holds just the older services.
        const auto newest = std::move(ownParts->services.back());
        ownParts->services.pop_back();
    }
    // Cleared last, because the destructors run above may still ask for the runtime.
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (current == nullptr) {
        throw InvalidOperationError("There is no runtime");
    }
    return *current;
}

void Runtime::Step(float realSeconds)
{
    Clock& clock = ownParts->clock;
    ++clock.frame;
    clock.unscaledDelta = realSeconds;
    // With a scale of 0.5, a first step of 0.04 s gives a delta of 0.02; `scaled` goes from 0.02
    // to 0.04 and `real` from 0.02 to 0.06. A scale set during a frame counts from the next one.
    clock.delta = realSeconds * clock.scale;
    clock.real += clock.unscaledDelta;
    clock.scaled += clock.delta;

    LifeCycle& lifeCycle = ownParts->lifeCycle;
    Scheduler& scheduler = ownParts->scheduler;
    GetScenes().CarryOutRequests();
    Run(FramePhase::Input);
    lifeCycle.RunStarts();
    lifeCycle.RunUpdates();
    for (Scene* scene : GetScenes().WithPersistent()) {
        scene->GetContainer().Tick();
    }
    scheduler.RunFrame();
    // What updates and routines have just made is started before it is first animated and drawn.
    lifeCycle.RunStarts();
    Run(FramePhase::Animation);
    Run(FramePhase::CameraRig);
    lifeCycle.RunLateUpdates();
    Run(FramePhase::Layout);
    Run(FramePhase::Culling);
    scheduler.RunEndOfFrame();
    lifeCycle.DestroyDoomed();
    scheduler.Sweep();
    lifeCycle.FreeDestroyed();
    GetResources().FreeIfAsked();
    Run(FramePhase::End);
}

void Runtime::SetPaused(bool paused)
{
    for (Scene* scene : GetScenes().WithPersistent()) {
        LifeCycle::NotifyPause(scene->Top(), paused);
    }
    // Preferences save in this phase, so what the pause hooks changed is stored without waiting
    // for another frame.
    Run(FramePhase::End);
}

void Runtime::Quit()
{
    for (Scene* scene : GetScenes().WithPersistent()) {
        LifeCycle::NotifyQuit(scene->Top());
    }
    GetScenes().UnloadAll();
    // The persistent scene is not among those that UnloadAll takes down, so its objects are
    // destroyed here, after the scenes whose containers may descend from its own.
    ownParts->lifeCycle.DestroyNow(GetScenes().Persistent().Top());
    ownParts->scheduler.Sweep();
    Run(FramePhase::End);
}

Event<>& Runtime::On(FramePhase phase)
{
    // The array has End + 1 places, so `End` must stay the last phase.
    return ownParts->phases[static_cast<std::size_t>(phase)];
}

const RuntimeOptions& Runtime::Options() const
{
    return ownParts->options;
}

void Runtime::Run(FramePhase phase)
{
    Log::Guard([&] { On(phase).Raise(); });
}

void* Runtime::FindService(const std::type_info& type) const
{
    // By the name's address, which is unique in a statically linked program: `==` would compare the texts too.
    for (const auto& [key, service] : ownParts->services) {
        if (key.name() == type.name()) {
            return service.get();
        }
    }
    return nullptr;
}

void* Runtime::AddService(const std::type_info& type, std::shared_ptr<void> service)
{
    // A service that asks for others in its constructor is added after them, and so is freed
    // before them. The pointer stays valid when the vector grows, since the service lives outside
    // it.
    return ownParts->services.emplace_back(type, std::move(service)).second.get();
}

Scenes& GetScenes()
{
    // Throws std::bad_optional_access once the destructor has reset the scenes.
    return Runtime::Current().parts().scenes.value();
}

Resources& GetResources()
{
    return Runtime::Current().parts().resources.value();
}

Random& GetRandom()
{
    return Runtime::Current().parts().random;
}

}  // namespace engine
