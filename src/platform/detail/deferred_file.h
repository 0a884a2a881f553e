#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/detail/service.h"
#include "platform/files.h"
#include "platform/log.h"

/// A service whose file follows its changes: within a second, on pause, and when it ends (its destructor calls
/// `Flush`).
template <class Self>
class DeferredFile : public SoleService<Self> {
public:
    void MarkChanged() {
        if (!secondsToFlush) secondsToFlush = FLUSH_DELAY_SECONDS;
    }

    void Flush() {
        if (!secondsToFlush) return;
        secondsToFlush.reset();
        try {
            Files::Write(path, Content());
            failing = false;
        } catch (const FileError& error) {
            if (!std::exchange(failing, true)) Log::Error("{}", error.what());
            MarkChanged();
        }
    }

    void Poll(double seconds) override {
        if (secondsToFlush && (*secondsToFlush -= seconds) <= 0) Flush();
    }

    void SetPaused(bool paused) override {
        if (paused) Flush();
    }

protected:
    explicit DeferredFile(std::string_view name) : path(Files::Join(Files::DataDir(), name)) {}

    virtual std::string Content() const = 0;

    const Files::Path path;

private:
    static constexpr double FLUSH_DELAY_SECONDS = 0.9;

    std::optional<double> secondsToFlush;
    bool failing = false;  // A full disk is worth one line in the log, not one a second.
};
