#pragma once

#include <functional>

/// Brings work back to the main thread, and takes slow work off it.
namespace MainQueue {

/// Runs `work` on the main thread at the start of a frame. Safe on any thread.
void Post(std::function<void()> work);

/// Runs `job` on a worker thread; the job must not throw. It hands its result back with `Post`.
void RunOnWorker(std::function<void()> job);

/// Whether a platform runs, and with it the workers.
bool HasWorkers();

}  // namespace MainQueue
