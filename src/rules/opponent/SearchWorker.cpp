/*
 * Runs a job on its own thread and brings its exception back to the owner, who joins the thread
 * through Start, HasStopped or Join.
 */
#include "rules/opponent/SearchWorker.h"

#include "core/Engine.h"
#include "engine/runtime/Runtime.h"

namespace VEXO::Castellune {

SearchWorker::~SearchWorker()
{
    if (thread.joinable()) {
        thread.join();
    }
}

void SearchWorker::Start(std::function<void()> job)
{
    Join();
    finished = false;
    thread = std::thread([this, job = std::move(job)] {
        try {
            job();
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        finished = true;
    });
}

bool SearchWorker::HasStopped()
{
    if (!finished && !GetService<SearchPacing>().repeatable) {
        return false;
    }
    // Reached with the job unfinished only when the pacing is repeatable; the join then blocks
    // until it ends.
    Join();
    return true;
}

void SearchWorker::Join()
{
    if (thread.joinable()) {
        thread.join();
    }
    if (failure) {
        // The exchange clears the failure, so it is logged once.
        Log::Guard([this] { std::rethrow_exception(std::exchange(failure, nullptr)); });
    }
}

}  // namespace VEXO::Castellune
