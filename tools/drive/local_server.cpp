/*
 * Runs the server as a child process and learns its address from the first line it prints, read
 * through a pipe. The settings file and the port both follow from that address. Stopping, killing
 * and restarting all go through one method that also waits for the child, and a process id of 0
 * means that none is running.
 */
#include "local_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The flush makes a failed write show in this test, not unnoticed when the stream closes.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

/// Starts a program that writes to `output` and cannot outlive the calling thread.
pid_t Spawn(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Taken before the fork: if the parent dies before the child has asked for its death signal,
    // that signal never comes, but the changed parent id makes the child exit.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2 stays open across execv, while the pipe's own ends close there.
    if (getppid() == parent && dup2(output, STDOUT_FILENO) >= 0) execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

std::string ReadLine(int input) {
    std::string line;
    // An empty result means that the output ended before any text came.
    for (char letter; TEMP_FAILURE_RETRY(read(input, &letter, 1)) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace

LocalServer::LocalServer(fs::path stateFolder, std::map<std::string, std::string> moreSettings,
                         std::optional<Repeatable> repeatable)
    : stateFolder(std::move(stateFolder)), moreSettings(std::move(moreSettings)), repeatable(repeatable) {
    WriteSettings();  // The server needs the tokens before it can tell its address.
    Restart();
    WriteSettings();
}

LocalServer::~LocalServer() {
    Stop();
}

void LocalServer::Stop() {
    End(SIGTERM);
}

void LocalServer::Kill() {
    End(SIGKILL);
}

void LocalServer::Restart() {
    Stop();
    const fs::path program = fs::canonical("/proc/self/exe").replace_filename("pelgrove-server");
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    // Port 0 at the first start lets the system choose; later starts pass the port found then,
    // which keeps the address.
    std::vector<std::string> command{program,        "--state", stateFolder,         "--settings",
                                     SettingsFile(), "--port",  std::to_string(port)};
    if (repeatable) {
        command.insert(command.end(), {"--seed", std::to_string(repeatable->seed), "--clock",
                                       std::to_string(repeatable->clockSeconds)});
    }
    process = Spawn(std::move(command), ends[1]);
    // While this copy of the writing end stayed open, a child that died silently would leave the
    // read below waiting forever.
    close(ends[1]);
    const std::string address = ReadLine(ends[0]);
    close(ends[0]);
    if (address.empty()) {
        Kill();
        throw std::runtime_error(program.string() + " did not start");
    }
    baseAddress = address;
    // An address ending in ":40123/" gives 40123, as stoi stops at the slash.
    port = std::stoi(address.substr(address.rfind(':') + 1));
}

void LocalServer::AimGameAt(const fs::path& dataFolder) const {
    httplib::Client client("127.0.0.1", port);
    for (const std::string path : {"s2-version-googleplay.json", "config/packs.txt"}) {
        const auto reply = client.Get("/" + path);
        if (!reply || reply->status != 200) throw std::runtime_error("the local server does not serve " + path);
        WriteText(dataFolder / "cache-config" / path, reply->body);
    }
}

void LocalServer::End(int signal) {
    // Also covers a failed fork, which leaves -1 here: kill would take that as every process it
    // may signal.
    if (process <= 0) return;
    kill(process, signal);
    // Reaps the child, so a restart begins only after the old server is gone.
    TEMP_FAILURE_RETRY(waitpid(process, nullptr, 0));
    process = 0;
}

void LocalServer::WriteSettings() const {
    nlohmann::json settings = {{"ApiAuthToken", API_TOKEN},
                               {"RankBoardAuthToken", RANK_TOKEN},
                               {"VersionBootstrapURL", baseAddress + "s2-version-{0}.json"},
                               {"DefaultBlockAPI", baseAddress}};
    // Comes last, so a caller's setting replaces one of the same name above.
    for (const auto& [name, value] : moreSettings) settings[name] = value;
    WriteText(SettingsFile(), settings.dump(2));
}
