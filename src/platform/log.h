#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The developer's log, on standard error. Safe to call from any thread.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below `level` stay off standard error. It is `Info` unless the setting `LogLevel` says otherwise.
void SetLevel(Level level);

/// While it lives, `receive` gets the lines of every level, one call at a time. It must not log.
class Sink {
public:
    using Receive = std::function<void(Level, std::string_view line)>;

    explicit Sink(Receive receive);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

private:
    Receive receive;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
