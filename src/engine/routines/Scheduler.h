// Runs the started routines.
#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Scheduler {
public:
    Task Start(const Object& host, const Routine& routine);
    void StopAllOf(const Object& host);
    void StopAll();

    /// Resumes, in order of starting, the tasks whose wait is over.
    void RunFrame();
    void RunEndOfFrame();
    /// Frees the frames of the tasks that are over. No routine may be in mid-step.
    void Sweep();

private:
    static void Advance(TaskState& task);
    static bool IsWaitOver(TaskState& task);
    static bool DropOrphans(TaskState& task);
    void WakeWaiters();

    std::vector<std::shared_ptr<TaskState>> tasks;
};

}  // namespace engine
