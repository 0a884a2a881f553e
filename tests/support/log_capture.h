#pragma once

#include <mutex>
#include <string>

#include "platform/log.h"

/// Collects the log for as long as it lives.
class LogCapture {
public:
    /// Keeps the lines of `lowest` and of the levels above it.
    explicit LogCapture(Log::Level lowest = Log::Level::Debug)
        : sink([this, lowest](Log::Level level, std::string_view line) {
              const std::lock_guard lock(mutex);
              if (level >= lowest) text.append(line).push_back('\n');
          }) {}

    std::string Text() const {
        const std::lock_guard lock(mutex);
        return text;
    }

private:
    mutable std::mutex mutex;
    std::string text;
    Log::Sink sink;
};
