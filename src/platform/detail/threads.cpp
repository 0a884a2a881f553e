#include "platform/detail/threads.h"

#include <utility>

void Threads::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

std::vector<std::function<void()>> Threads::TakePosted() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

void Threads::WaitUntilIdle() {
    phone.WaitUntilIdle();
    workers.WaitUntilIdle();
}
