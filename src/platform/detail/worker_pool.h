#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// Threads that start jobs in the order given. Its end waits for the running jobs and drops the rest.
class WorkerPool {
public:
    explicit WorkerPool(int threadCount);
    ~WorkerPool();

    void Run(std::function<void()> job);
    void WaitUntilIdle();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    int unfinished = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};
