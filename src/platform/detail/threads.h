#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/detail/service.h"
#include "platform/detail/worker_pool.h"

/// The platform's threads, and the queue by which they reach the main one.
class Threads : public SoleService<Threads> {
public:
    void Post(std::function<void()> work);
    std::vector<std::function<void()>> TakePosted();

    void RunOnWorker(std::function<void()> job) { workers.Run(std::move(job)); }

    /// The one thread from which the phone's stand-ins answer, so that their events stay in order.
    void RunOnPhoneThread(std::function<void()> job) { phone.Run(std::move(job)); }

    void WaitUntilIdle() override;

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;

    // Last, so that they have stopped before the queue that they post to goes away.
    WorkerPool workers{4};
    WorkerPool phone{1};
};
