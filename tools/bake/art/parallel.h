#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

/// Calls work(0) to work(count - 1) on all cores, and passes on what they throw.
template <typename Work>
void ParallelFor(size_t count, const Work& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    for (auto& worker : workers) worker.get();
}
