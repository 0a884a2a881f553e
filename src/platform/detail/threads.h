#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/detail/service.h"
#include "platform/detail/worker_pool.h"

/// The platform's threads, and the queue by which they reach the main one.
class Threads : public SoleService<Threads> {
public:
    /// Work from a job is handed over in the order in which the jobs were given, so that what the main thread sees
    /// does not hang on which of two jobs ran faster; other work takes its place among them as it is posted.
    void Post(std::function<void()> work);
    /// Nothing while results are held.
    std::vector<std::function<void()>> TakePosted();

    void RunOnWorker(std::function<void()> job) { workers.Run(Numbered(std::move(job))); }

    /// The one thread from which the phone's stand-ins answer, so that their events stay in order.
    void RunOnPhoneThread(std::function<void()> job) { phone.Run(Numbered(std::move(job))); }

    void WaitUntilIdle() override;
    void HoldResults(bool held) override;

private:
    struct Posted {
        std::uint64_t order;
        std::function<void()> work;
    };

    /// The job with the next number, which its posts carry.
    std::function<void()> Numbered(std::function<void()> job);

    std::atomic<std::uint64_t> nextNumber{0};
    std::mutex mutex;
    std::vector<Posted> posted;
    bool holding = false;  // Main thread only.

    // Last, so that they have stopped before the queue that they post to goes away.
    WorkerPool workers{4};
    WorkerPool phone{1};
};
