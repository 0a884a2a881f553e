/*
 * Sends each line to a standard error logger, which filters by level, and then to every registered
 * sink, which gets all levels. One mutex guards both the writing and the list of sinks.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace Log {
namespace {

struct Outputs {
    Outputs() { standardError.set_pattern("%H:%M:%S.%e %l: %v"); }

    // `Write` holds it during the sinks' calls, so a sink that logs would lock it twice.
    std::mutex mutex;
    spdlog::logger standardError{"pelgrove", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<const Sink::Receive*> sinks;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum Convert(Level level) {
    // In the order of `Level`, whose number is the index.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return LEVELS[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    Outputs& outputs = TheOutputs();
    const std::lock_guard lock(outputs.mutex);
    outputs.standardError.log(Convert(level), line);
    for (const Sink::Receive* sink : outputs.sinks) (*sink)(level, line);
}

void SetLevel(Level level) {
    TheOutputs().standardError.set_level(Convert(level));
}

Sink::Sink(Receive receive) : receive(std::move(receive)) {
    const std::lock_guard lock(TheOutputs().mutex);
    // The address stays valid because a `Sink` can be neither copied nor moved.
    TheOutputs().sinks.push_back(&this->receive);
}

Sink::~Sink() {
    const std::lock_guard lock(TheOutputs().mutex);
    std::erase(TheOutputs().sinks, &receive);
}

}  // namespace Log
