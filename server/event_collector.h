// Keeps the newest batches of the game's event log, one to a line, in two files of bounded size.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

class EventCollector {
public:
    explicit EventCollector(const std::filesystem::path& folder);

    void Store(std::string batch);

private:
    std::filesystem::path current, previous;
    std::mutex mutex;
};
