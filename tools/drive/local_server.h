// The real back end as a child process, for tests, the gallery and the benchmarks.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

/// Runs the `pelgrove-server` that lies beside this program, on a free port. It ends with this object, and at the
/// latest with the thread that started it.
class LocalServer {
public:
    static constexpr const char* API_TOKEN = "a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1a1";
    static constexpr const char* RANK_TOKEN = "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2";

    /// For a scripted player that must play the same game every time: the seed of the server's prizes, and the
    /// moment at which its clock stands, in seconds since 1970.
    struct Repeatable {
        unsigned seed = 0;
        std::int64_t clockSeconds = 0;
    };

    /// Returns once the server answers. `moreSettings` go into the settings file too, for the game.
    explicit LocalServer(std::filesystem::path stateFolder, std::map<std::string, std::string> moreSettings = {},
                         std::optional<Repeatable> repeatable = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Ends it as `./run` does.
    void Stop();
    /// Ends it as `kill -9` does.
    void Kill();
    /// Starts it anew, with the same state and at the same address.
    void Restart();

    /// Ends in "/".
    const std::string& BaseAddress() const { return baseAddress; }
    int Port() const { return port; }
    /// For the game's `--settings`: the tokens, and the addresses of this server.
    std::filesystem::path SettingsFile() const { return stateFolder / "settings.json"; }

    /// Puts this server's configuration document and pack table into a game's cache, as its background refresh would.
    void AimGameAt(const std::filesystem::path& dataFolder) const;

private:
    void End(int signal);
    void WriteSettings() const;

    std::filesystem::path stateFolder;
    std::map<std::string, std::string> moreSettings;
    std::optional<Repeatable> repeatable;
    std::string baseAddress;
    int port = 0;
    pid_t process = 0;
};
