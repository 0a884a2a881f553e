/*
 * Queues work for the main thread under the number of the job that posted it. `Numbered` draws
 * that number when a job is given, `Post` reads it from the running thread, and `TakePosted` sorts
 * by it.
 */
#include "platform/detail/threads.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// The number of the job that runs on this thread.
thread_local std::optional<std::uint64_t> runningJob;

}  // namespace

void Threads::Post(std::function<void()> work) {
    // Posts from outside a job draw a fresh number.
    const std::uint64_t order = runningJob ? *runningJob : nextNumber++;
    const std::lock_guard lock(mutex);
    posted.push_back({order, std::move(work)});
}

std::vector<std::function<void()>> Threads::TakePosted() {
    if (holding) return {};
    std::vector<Posted> taken;
    {
        const std::lock_guard lock(mutex);
        taken = std::exchange(posted, {});
    }
    // Stable, because all posts of one job share a number and must keep their order. If job 5
    // posts before job 4, job 4's work still comes first within this batch.
    std::ranges::stable_sort(taken, {}, &Posted::order);
    std::vector<std::function<void()>> work;
    work.reserve(taken.size());
    for (Posted& each : taken) work.push_back(std::move(each.work));
    return work;
}

std::function<void()> Threads::Numbered(std::function<void()> job) {
    return [order = nextNumber++, job = std::move(job)] {
        // The destructor clears the number even if the job throws.
        struct Running {
            explicit Running(std::uint64_t order) { runningJob = order; }
            ~Running() { runningJob.reset(); }
            Running(const Running&) = delete;
            Running& operator=(const Running&) = delete;
        } running(order);
        job();
    };
}

void Threads::WaitUntilIdle() {
    phone.WaitUntilIdle();
    workers.WaitUntilIdle();
}

void Threads::HoldResults(bool held) {
    holding = held;
}
