#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/detail/descriptor.h"
#include "platform/detail/service.h"

/// Starts the desktop's helper programs, without a shell and without waiting for them.
class Programs : public SoleService<Programs> {
public:
    using Command = std::vector<std::string>;
    using Answered = std::function<void(const std::string& output)>;

    ~Programs() override;

    /// Starts a program that may outlive the game. False, after a line in the log, when it cannot be started.
    bool Launch(const Command& command);

    /// Starts a dialog that ends with the game at the latest. `answered` is posted to the main queue with what it
    /// printed, or with an empty text when it failed.
    void Ask(const Command& command, Answered answered);

    void Poll(double seconds) override;

private:
    struct Child {
        pid_t id;
        Descriptor output;
        Answered answered;
    };

    std::vector<Child> children;
};
