/*
 * Runs queued jobs on a fixed set of threads. One mutex guards the queue, the count of unfinished
 * jobs and the stop flag, and one condition variable announces changes to them.
 */
#include "platform/detail/worker_pool.h"

#include "platform/log.h"

WorkerPool::WorkerPool(int threadCount) {
    for (int i = 0; i < threadCount; ++i) threads.emplace_back(&WorkerPool::Work, this);
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::Run(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    ++unfinished;
    // Workers and idle waiters sleep on the same condition, so waking just one thread could pick a
    // waiter and leave the job lying.
    changed.notify_all();
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Jobs run unlocked, so that other workers go on and a job may itself queue another.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error("A background job failed: {}", error.what());
        }
        job = nullptr;  // What it holds is released before anybody is told that it is over.
        lock.lock();
        --unfinished;
        changed.notify_all();
    }
}
