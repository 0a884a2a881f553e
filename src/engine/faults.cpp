/*
 * Logs each reported fault and keeps its text until `Take` hands the list over and leaves it
 * empty.
 */
#include "engine/faults.h"

#include "engine/per_run.h"
#include "platform/log.h"

namespace {

PerRun<std::vector<std::string>> reported;

}  // namespace

void Faults::Report(const std::exception& error) {
    Log::Error("Fault: {}", error.what());
    reported->emplace_back(error.what());
}

std::vector<std::string> Faults::Take() {
    return std::exchange(*reported, {});
}
