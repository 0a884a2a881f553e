/*
 * Appends each batch as one line to events.log, under a lock, after moving a file that would
 * outgrow 2 MiB to events.old.log.
 */
#include "event_collector.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

constexpr size_t MAX_FILE_BYTES = 2 << 20;

}  // namespace

EventCollector::EventCollector(const std::filesystem::path& folder)
    : current(folder / "events.log"), previous(folder / "events.old.log") {}

void EventCollector::Store(std::string batch) {
    // A line break inside a batch would split it into several lines.
    std::ranges::replace(batch, '\n', ' ');
    batch += '\n';

    const std::scoped_lock lock(mutex);
    // The rename replaces the older file, whose batches are dropped here.
    if (exists(current) && file_size(current) + batch.size() > MAX_FILE_BYTES) rename(current, previous);
    if (!(std::ofstream(current, std::ios::app) << batch << std::flush)) {
        throw std::runtime_error("cannot write " + current.string());
    }
}
