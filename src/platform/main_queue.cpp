/*
 * Forwards to `Threads`; only `HasWorkers` uses `Find`, which can answer that there is none.
 */
#include "platform/main_queue.h"

#include "platform/detail/threads.h"

void MainQueue::Post(std::function<void()> work) {
    Threads::Get().Post(std::move(work));
}

void MainQueue::RunOnWorker(std::function<void()> job) {
    Threads::Get().RunOnWorker(std::move(job));
}

bool MainQueue::HasWorkers() {
    return Threads::Find() != nullptr;
}
