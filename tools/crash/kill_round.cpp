/*
 * Runs one kill after another on a single data folder, so each player starts from what the last
 * kill left. A turn draws its moment and wait from the seed, starts a player, follows it by the
 * lines "ready" and "saving" on its output, and kills it after the wait. Once the player is
 * reaped, a checker process opens the folder and answers with one line of three numbers and its
 * exit status. The first failure ends the run and comes back as text in the report, with the tail
 * of the log.
 */
#include "kill_round.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

using Milliseconds = std::chrono::milliseconds;
using Microseconds = std::chrono::microseconds;

constexpr int LONGEST_PLAY_MS = 2500;   // After the game said it is up: a few rounds of both games.
constexpr int LONGEST_START_MS = 1500;  // A kill during start-up comes at most this long after the launch.
constexpr int LONGEST_SAVE_US = 4000;   // After the player said it is about to send the app away, which saves.
constexpr double START_UP_KILLS = 0.1;  // Of all kills: start-up writes files too.
constexpr double SAVING_KILLS = 0.45;   // Writes take microseconds: a kill at a random moment of play rarely hits one.

// The values index `NAMES` in `NameOf`, so a new moment needs its name at the same position.
enum class Moment { StartUp, Play, Saving };

const char* NameOf(Moment moment) {
    constexpr const char* NAMES[] = {"start-up", "play", "saving"};
    return NAMES[static_cast<int>(moment)];
}

/// A process of this tool with its standard output on a pipe and its standard error in a file.
class Child {
public:
    Child(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& log) {
        int pipeEnds[2];
        // Close-on-exec keeps both pipe ends out of the started program; the copy that `adddup2`
        // makes as its standard output does not carry the flag and stays open.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        // Truncated at each launch, so a log holds only the latest process.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> all{program.string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        argv.reserve(all.size() + 1);
        // These pointers lead into the strings of `all`, which must not grow or go away before the
        // spawn.
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent has to drop its copy of the writing end: while that is open, `ReadLine` would
        // never see the end of a dead child's output and would wait for ever.
        close(pipeEnds[1]);
        output = pipeEnds[0];
        if (error != 0) throw std::runtime_error("cannot start " + program.string());
    }

    ~Child() {
        // Covers the ways out on which nobody waited for the child. After `Wait` the pid is -1,
        // and nothing is left to signal or reap.
        if (pid > 0) {
            kill(pid, SIGKILL);
            Wait();
        }
        close(output);
    }

    /// The next line of its output; empty at its end.
    std::string ReadLine() {
        // Reads single bytes, so nothing beyond the line break is taken from the pipe. An empty
        // line and the end of the output look the same to the caller.
        std::string line;
        char c;
        while (read(output, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }

    // Call it only before `Wait`, which sets the pid to -1: `kill` with -1 signals every process
    // that the user may signal.
    void Kill() { kill(pid, SIGKILL); }

    /// Its wait status.
    int Wait() {
        int status = 0;
        // A signal to this process can interrupt the wait, which then has to be taken up again.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        return status;
    }

private:
    pid_t pid = -1;
    int output = -1;
};

std::string Tail(const fs::path& log) {
    const std::string text = Files::ReadIfExists(log).value_or("");
    constexpr std::size_t TAIL_BYTES = 3000;
    return text.size() > TAIL_BYTES ? text.substr(text.size() - TAIL_BYTES) : text;
}

std::string Describe(int status) {
    if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

KillReport RunKillRound(const fs::path& program, const KillRound& round) {
    KillReport report;
    std::mt19937 random(round.seed);
    const fs::path data = round.work / "data";
    const fs::path playLog = round.work / "play.log";
    const fs::path checkLog = round.work / "check.log";
    for (int kill = 0; kill < round.kills; ++kill) {
        // All draws come before the launch and in a fixed order, so a seed repeats the moments,
        // waits and player seeds. The waits run in real time, so the exact instruction that a kill
        // hits may still differ.
        const std::string playerSeed = std::to_string(random());
        const double roll = std::uniform_real_distribution<double>(0, 1)(random);
        // A roll of 0.05 is a kill during start-up, 0.3 lies below 0.55 and is one during saving,
        // and 0.8 is one during play.
        const Moment moment = roll < START_UP_KILLS                  ? Moment::StartUp
                              : roll < START_UP_KILLS + SAVING_KILLS ? Moment::Saving
                                                                     : Moment::Play;
        const auto wait = moment == Moment::Saving
                              ? Microseconds(std::uniform_int_distribution<int>(0, LONGEST_SAVE_US)(random))
                              : Microseconds(Milliseconds(std::uniform_int_distribution<int>(
                                    0, moment == Moment::StartUp ? LONGEST_START_MS : LONGEST_PLAY_MS)(random)));
        const std::string where =
            fmt::format("kill {} of seed {} ({} us into {})", kill + 1, round.seed, wait.count(), NameOf(moment));
        {
            Child player(program, {"play", "--data-dir", data.string(), "--seed", playerSeed}, playLog);
            const auto awaitLine = [&](std::string_view line) {
                // A player that has died gives an empty line, which matches neither word, so its
                // end is reported here.
                if (player.ReadLine() == line) return true;
                report.failure = where + ": the game " + Describe(player.Wait()) + " while it played\n" + Tail(playLog);
                return false;
            };
            if (moment != Moment::StartUp && !awaitLine("ready")) return report;
            // The player prints "saving" for the first time after the jigsaw part of its first
            // round, so these kills fall around that save.
            if (moment == Moment::Saving && !awaitLine("saving")) return report;
            std::this_thread::sleep_for(wait);
            player.Kill();
            const int status = player.Wait();
            // A signal does not change the status of a process that has already ended, so anything
            // but SIGKILL shows that the game went down by itself during the wait.
            if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
                report.failure = where + ": the game " + Describe(status) + " before the kill\n" + Tail(playLog);
                return report;
            }
        }
        ++report.kills;
        Child checker(program, {"check", "--data-dir", data.string()}, checkLog);
        std::istringstream findings(checker.ReadLine());
        // Read first and reaped second; the status, not the line, decides whether the check
        // passed.
        const int status = checker.Wait();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            report.failure = where + ": the next start " + Describe(status) + "\n" + Tail(checkLog);
            return report;
        }
        int temporaries = 0, board = 0, blocks = 0;
        findings >> temporaries >> board >> blocks;
        // The comparison counts as 0 or 1. A line "2 1 0" adds one to `midWrite`, however many
        // temporaries there were, one to `withBoard` and none to `withBlocks`.
        report.midWrite += temporaries > 0;
        report.withBoard += board;
        report.withBlocks += blocks;
        // `reportEvery` must not be 0, as it divides here.
        if (report.kills % round.reportEvery == 0) {
            std::cout << fmt::format("crash: {} kills, {} in the middle of a write", report.kills, report.midWrite)
                      << std::endl;
        }
    }
    return report;
}
