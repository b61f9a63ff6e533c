#include "engine/routines/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/routines/RoutineFrame.h"
#include "engine/runtime/RuntimeParts.h"

namespace engine {

struct TaskState {
    /// What the innermost routine waits for.
    const Yielded& Awaited() const { return stack.back().Current(); }

    std::int64_t hostId = 0;
    /// The started routine, then those nested in it.
    std::vector<Routine> stack;
    std::int64_t waitingSinceFrame = 0;
    double waitingSinceTime = 0.0;
    bool running = true;
};

namespace {

/// Far more than any real chain of routines that end at once; only a loop without a wait gets there.
constexpr int MaxStepsInOneGo = 100'000;
/// Frame times are floats, so that thirty thirtieths may fall just short of a second.
constexpr double TimeTolerance = 1e-5;

const Clock& GetClock()
{
    return Runtime::Current().parts().clock;
}

}  // namespace

bool Task::IsRunning() const
{
    return state && state->running;
}

void Task::Stop() const
{
    if (state) {
        state->running = false;
    }
}

Task Scheduler::Start(const Object& host, const Routine& routine)
{
    const auto task = std::make_shared<TaskState>(host.InstanceId(), std::vector{routine});
    tasks.push_back(task);
    Advance(*task);
    return Task(task);
}

void Scheduler::StopAllOf(const Object& host)
{
    for (const auto& task : tasks) {
        task->running = task->running && task->hostId != host.InstanceId();
    }
}

void Scheduler::StopAll()
{
    for (const auto& task : tasks) {
        task->running = false;
    }
}

void Scheduler::RunFrame()
{
    for (const auto& task : std::vector(tasks)) {
        if (task->running && (DropOrphans(*task) || IsWaitOver(*task))) {
            Advance(*task);
        }
    }
    WakeWaiters();
}

void Scheduler::RunEndOfFrame()
{
    for (const auto& task : std::vector(tasks)) {
        if (task->running && task->Awaited().If<EndOfFrame>() != nullptr) {
            DropOrphans(*task);
            Advance(*task);
        }
    }
    WakeWaiters();
}

// A waiter was usually started before the task it waits for, so the pass that ended that task had already gone by it.
void Scheduler::WakeWaiters()
{
    for (bool wokeSome = true; wokeSome;) {
        wokeSome = false;
        for (std::size_t index = 0; index < tasks.size(); ++index) {
            TaskState& task = *tasks[index];
            const Task* awaited = task.running ? task.Awaited().If<Task>() : nullptr;
            if (awaited != nullptr && !awaited->IsRunning()) {
                DropOrphans(task);
                Advance(task);
                wokeSome = true;
            }
        }
    }
}

void Scheduler::Sweep()
{
    // Taken out first: the clean-ups of a stopped routine may start others.
    std::vector<Routine> frames;
    std::erase_if(tasks, [&frames](const auto& task) {
        if (!task->running) {
            std::ranges::move(task->stack, std::back_inserter(frames));
            task->stack.clear();
        }
        return !task->running;
    });
    while (!frames.empty()) {
        frames.pop_back();
    }
}

void Scheduler::Advance(TaskState& task)
{
    for (int steps = 0; task.running && !task.stack.empty(); ++steps) {
        if (steps == MaxStepsInOneGo) {
            Log::Error("A routine was stopped because it loops without ever waiting");
            break;
        }
        bool goesOn = false;
        Log::Guard([&] { goesOn = task.stack.back().Step(); });
        if (!task.running) {
            return;
        }
        if (!goesOn) {
            task.stack.pop_back();
        } else if (const auto* nested = task.Awaited().If<Routine>()) {
            task.stack.push_back(Routine(*nested));
        } else {
            task.waitingSinceFrame = GetClock().frame;
            task.waitingSinceTime = GetClock().scaled;
            if (!DropOrphans(task) && !IsWaitOver(task)) {
                return;
            }
        }
    }
    task.running = false;
}

bool Scheduler::IsWaitOver(TaskState& task)
{
    const Yielded& awaited = task.Awaited();
    if (const auto* until = awaited.If<Until>()) {
        bool holds = true;
        if (!Log::Guard([&] { holds = until->condition(); })) {
            task.stack.pop_back();
        }
        return holds;
    }
    if (const auto* other = awaited.If<Task>()) {
        return !other->IsRunning();
    }
    if (awaited.If<EndOfFrame>() != nullptr || GetClock().frame == task.waitingSinceFrame) {
        return false;
    }
    const auto* seconds = awaited.If<Seconds>();
    return seconds == nullptr || GetClock().scaled - task.waitingSinceTime >= seconds->duration - TimeTolerance;
}

// What is nested in a dead object's routine goes with it, since its conditions and callbacks may refer to that object.
bool Scheduler::DropOrphans(TaskState& task)
{
    const auto orphan =
        std::ranges::find_if(task.stack, [](const Routine& routine) { return routine.frame->IsOrphan(); });
    const bool found = orphan != task.stack.end();
    task.stack.erase(orphan, task.stack.end());
    return found;
}

}  // namespace engine
