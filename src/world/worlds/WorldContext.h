#pragma once

#include <cmath>
#include <optional>

#include "core/numbers/Counts.h"
#include "core/timers/SmartTimer.h"
#include "engine/injection/Container.h"

namespace VEXO {
class SmartTimerMgr;
}

namespace VEXO::Castellune {

class World;
class WorldSystem;

/// Stands for its chunk: it binds itself in the chunk's scene, joins the world system, and counts and times the child's
/// visits. A saver may keep `openCount`, `finishedCount` and `elapsedTime`.
class WorldContext final : public Installer {
public:
    static void Describe(TypeBuilder<WorldContext>& type);

    void InstallBindings(Container& container) override { container.Bind<WorldContext>(*this); }

    World* GetWorld() const { return world; }
    int Chunk() const { return chunk; }
    /// Null until the context has been created.
    const SmartTimer* Timer() const { return timer ? &*timer : nullptr; }
    void StopTimer() { timer.value().Stop(); }
    int OpenCount() const { return openCount; }
    int FinishedCount() const { return finishedCount; }
    void FinishWorld() { finishedCount = Counts::OneMore(finishedCount); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override { NoteElapsedTime(); }
    void OnDisabled() override;

    void NoteElapsedTime();
    void SetOpenCount(int count) { openCount = Counts::Sound(count); }
    void SetFinishedCount(int count) { finishedCount = Counts::Sound(count); }
    float ElapsedTime() const { return elapsedTime; }
    /// A saved time below 0 or that is no number at all is no visit's time.
    void SetElapsedTime(float seconds) { elapsedTime = std::isfinite(seconds) && seconds > 0.0F ? seconds : 0.0F; }

    Handle<WorldSystem> worldManager;
    Handle<SmartTimerMgr> smartTimerMgr;
    Asset<World> world;
    int chunk = 0;
    int openCount = 0;
    int finishedCount = 0;
    float elapsedTime = 0.0F;
    std::optional<SmartTimer> timer;
};

}  // namespace VEXO::Castellune
