/*
 * Starts other programs with posix_spawn, collects their output and reads their processor time and
 * memory from /proc. Output does a whole run in one call, while Start returns at once and leaves
 * the child to the caller, who can measure it while it runs and end it with Stop. Both build their
 * argument lists with Argv. SetProgram has to come before Program, which otherwise returns an
 * empty path.
 */
#include "child_run.h"

#include <fmt/core.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace ChildRun {
namespace {

std::filesystem::path& Self() {
    static std::filesystem::path self;
    return self;
}

// Puts the program's name first, as argv requires, and ends with a null pointer. The result points
// into the strings of `arguments`, so that vector must outlive it and stay unchanged.
std::vector<char*> Argv(const std::filesystem::path& program, std::vector<std::string>& arguments) {
    arguments.insert(arguments.begin(), program.string());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

void Wait(pid_t child, const std::string& what) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error(what + " could not be waited for");
    // A child ended by a signal counts as failed, just like one with a nonzero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(what + " failed");
}

}  // namespace

void SetProgram(const std::filesystem::path& program) {
    // The canonical path is absolute, so it still holds after a change of working directory; a
    // path that does not exist throws.
    Self() = std::filesystem::canonical(program);
}

const std::filesystem::path& Program() {
    return Self();
}

std::string Output(const std::filesystem::path& program, const std::vector<std::string>& given) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error("No pipe for a child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<std::string> arguments = given;
    const auto argv = Argv(program, arguments);
    pid_t child = 0;
    // posix_spawn returns the error number itself, and zero for success.
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before reading starts, or the read would never
    // see the end of the output.
    close(pipe[1]);
    if (failed != 0) {
        close(pipe[0]);
        throw std::runtime_error("Cannot start " + program.string());
    }
    std::string output;
    std::array<char, 4096> buffer{};
    // Reads to the end before waiting: a child that fills the pipe would otherwise block, and the
    // wait with it.
    for (ssize_t got; (got = read(pipe[0], buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), got);
    close(pipe[0]);
    Wait(child, program.filename().string());
    return output;
}

pid_t Start(const std::filesystem::path& program, const std::vector<std::string>& given,
            const std::vector<std::string>& environment, int* output) {
    std::vector<std::string> arguments = given;
    const auto argv = Argv(program, arguments);
    // The given variables go in first, and an inherited one is added only if none of them has its
    // name.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const auto named = [&entry](const std::string& added) {
            // The name is compared together with its equals sign, so HOME=/tmp replaces HOME=/root
            // but leaves HOMEPAGE=x alone.
            return entry.substr(0, entry.find('=') + 1) == added.substr(0, added.find('=') + 1);
        };
        if (std::ranges::none_of(environment, named)) variables.emplace_back(entry);
    }
    // The pointers are taken once the list is complete, because growing it could move the strings.
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::array<int, 2> pipe{-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        if (::pipe(pipe.data()) != 0) throw std::runtime_error("No pipe for a child");
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
    }
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        // With the write end closed here, the caller's read can reach the end when the child
        // finishes.
        close(pipe[1]);
        *output = pipe[0];
    }
    if (failed != 0) {
        if (output) close(pipe[0]);
        throw std::runtime_error("Cannot start " + program.string());
    }
    return child;
}

double CpuSeconds(pid_t child) {
    // The first field of each thread's scheduler line is the nanoseconds it has run; the process's own status counts
    // in ticks of ten milliseconds, too coarse for a few per cent over a few seconds. A thread that has ended is no
    // longer listed, so a span should not hold the end of one.
    const std::filesystem::path tasks = fmt::format("/proc/{}/task", child);
    if (!std::filesystem::exists(tasks)) throw std::runtime_error("The child has gone");
    unsigned long long nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream line(task.path() / "schedstat");
        unsigned long long ran = 0;
        // A thread that ends between the listing and the read adds nothing.
        if (line >> ran) nanoseconds += ran;
    }
    return static_cast<double>(nanoseconds) / 1e9;
}

double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kilobytes and stod stops at the unit, so "VmHWM: 204800
        // kB" becomes 200. A process that has already ended has no such line.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error(fmt::format("The peak memory of process {} cannot be read", process));
}

// The exit status is dropped, since an end by SIGTERM would count as a failure in Wait. The wait
// has no time limit.
void Stop(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

std::filesystem::path FreshFolder(const std::string& purpose) {
    static int made = 0;
    // The process id keeps concurrent runs apart and the counter keeps calls apart. Ids come round
    // again, so a folder left by an older run is cleared first.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("pelgrove-bench-{}-{}-{}", purpose, getpid(), ++made);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace ChildRun
