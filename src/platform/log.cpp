#include "platform/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace Log {

void Write(Level level, std::string_view line) {
    static const auto logger = spdlog::stderr_logger_mt("pelgrove");
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    logger->log(LEVELS[static_cast<int>(level)], line);
}

}  // namespace Log
