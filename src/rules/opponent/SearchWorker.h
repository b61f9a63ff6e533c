// The thread on which the computer thinks.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace VEXO::Castellune {

/// A service of the run.
struct SearchPacing {
    /// Asking whether a worker has stopped waits until it has, so that no frame depends on the speed of the machine.
    bool repeatable = false;
};

/// Runs one job at a time. Its owner calls it on the main thread only, and leaves what the job uses alone until it has
/// stopped. What a job throws is logged then.
class SearchWorker {
public:
    SearchWorker() = default;
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;
    ~SearchWorker();

    /// First waits for the job before.
    void Start(std::function<void()> job);
    bool HasStopped();
    void Join();

private:
    std::thread thread;
    std::atomic<bool> finished = true;
    std::exception_ptr failure;
};

}  // namespace VEXO::Castellune
