/*
 * Runs helper programs as child processes and collects them once they end. `Launch` and `Ask` both
 * start one through `Spawn` and record it in `children`; `Poll` reaps those that have ended and
 * posts the answers of those that were asked. An empty `answered` marks a launched program, which
 * the destructor leaves running.
 */
#include "platform/detail/programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <climits>
#include <optional>
#include <system_error>

#include "platform/log.h"
#include "platform/main_queue.h"

namespace {

std::optional<pid_t> Spawn(const Programs::Command& command, int output) {
    std::vector<char*> arguments;
    // The pointers are borrowed from `command`, which must stay unchanged until the spawn returns.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // Comes after the duplication, because `output` may itself be among the descriptors closed
    // here.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t id = 0;
    // The error is returned directly, not through `errno`.
    const int error = posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return id;
    Log::Error("Cannot start {}: {}", command.front(), std::generic_category().message(error));
    return std::nullopt;
}

/// An answer is a path at most, which the pipe holds whole.
std::string ReadAnswer(const Descriptor& pipe) {
    char bytes[PATH_MAX + 1];
    const ssize_t count = read(pipe.Get(), bytes, sizeof bytes);
    return count > 0 ? std::string(bytes, count) : std::string();
}

}  // namespace

Programs::~Programs() {
    for (const Child& child : children) {
        if (!child.answered) continue;
        kill(child.id, SIGKILL);
        waitpid(child.id, nullptr, 0);
    }
}

bool Programs::Launch(const Command& command) {
    const std::optional<pid_t> id = Spawn(command, STDERR_FILENO);
    // Recorded although nobody waits for an answer, so that `Poll` reaps it and no zombie remains.
    if (id) children.push_back({*id, Descriptor(-1), nullptr});
    return id.has_value();
}

void Programs::Ask(const Command& command, Answered answered) {
    int ends[2] = {-1, -1};
    const bool piped = pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0;
    Descriptor readEnd(ends[0]);
    const Descriptor writeEnd(ends[1]);
    if (const auto id = piped ? Spawn(command, writeEnd.Get()) : std::nullopt) {
        children.push_back({*id, std::move(readEnd), std::move(answered)});
    } else {
        // Failure is posted too, so the caller's function does not run inside `Ask`.
        MainQueue::Post(std::bind(std::move(answered), std::string()));
    }
}

void Programs::Poll(double) {
    std::erase_if(children, [](const Child& child) {
        int status = 0;
        // Zero means that it is still running.
        if (waitpid(child.id, &status, WNOHANG) == 0) return false;
        // Read only after the exit; the pipe does not block, so a program that printed nothing
        // gives an empty text.
        if (child.answered) MainQueue::Post(std::bind(child.answered, status == 0 ? ReadAnswer(child.output) : ""));
        return true;
    });
}
