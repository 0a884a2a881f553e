// The local back end. It stores every change before it answers, so any signal may end it at any moment.

#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "calendar.h"
#include "http_server.h"
#include "secrets.h"

namespace {

namespace fs = std::filesystem;

constexpr int DEFAULT_PORT = 47615;  // The packaged configuration document names it.

std::string ReadToken(const fs::path& settingsFile, const std::string& name) {
    // A parse error is not passed on, because its text would quote the tokens.
    const auto settings = nlohmann::json::parse(std::ifstream(settingsFile), nullptr, false);
    const auto token = settings.find(name);
    if (token == settings.end() || !token->is_string() || token->get<std::string>().empty()) {
        throw std::runtime_error(settingsFile.string() + " must be a JSON object that sets " + name);
    }
    return token->get<std::string>();
}

fs::path ContentFolder() {
    return (fs::canonical("/proc/self/exe").parent_path() / "../../content").lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
    std::string state, settings;
    int port = DEFAULT_PORT;
    CLI::App options("Pelgrove's local back end. Its first line of output is its base address.");
    options.add_option("--state", state, "The folder for players, scores and collected events")->required();
    options.add_option("--settings", settings, "The game's settings file, for its tokens")
        ->required()
        ->check(CLI::ExistingFile);
    options.add_option("--port", port, "The port on 127.0.0.1; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    std::optional<unsigned> seed;
    options.add_option("--seed", seed,
                       "Draws the prizes in the order of this seed, so that a scripted player can play a game again");
    std::optional<int64_t> clock;
    options.add_option("--clock", clock, "Holds the clock at this moment, in seconds since 1970, for the same reason");
    CLI11_PARSE(options, argc, argv);
    if (seed) SeedDraws(*seed);
    if (clock) Moment::HoldAt(*clock);

    try {
        umask(S_IRWXG | S_IRWXO);  // A player's id is all that it takes to play as them.
        fs::create_directories(state);
        BackEnd backEnd{.apiToken = ReadToken(settings, "ApiAuthToken"),
                        .rankToken = ReadToken(settings, "RankBoardAuthToken"),
                        .catalog = Catalog::Load(ContentFolder()),
                        .database = Database(fs::path(state) / "players.sqlite"),
                        .collector = EventCollector(state)};
        Serve(backEnd, port, [](const std::string& baseAddress) { std::cout << baseAddress << std::endl; });
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-server: " << error.what() << '\n';
        return 1;
    }
}
