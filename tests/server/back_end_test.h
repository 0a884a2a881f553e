// The fixture of the back end's tests: the real program, a fresh state folder, and a player who has logged in.
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "local_server.h"
#include "support/temp_dir.h"

using Json = nlohmann::json;
using Table = std::vector<std::map<std::string, std::string>>;

class BackEndTest : public testing::Test {
protected:
    static constexpr const char* FREE_PACK = "1";
    static constexpr const char* PRICED_PACK = "8";  // Costs 150 coins; a new player has 100.
    static constexpr const char* RANK_PATH = "v1/upload_rank_board_score";

    void SetUp() override;

    httplib::Client Client() const;
    std::string Get(const std::string& path) const;
    Table GetTable(const std::string& path) const;
    /// Posts a form with the endpoint's own token. The form names the fixture's player unless it names another.
    Json Call(const std::string& path, httplib::Params form = {}) const;
    Json Login(const std::string& id) const { return Call("v2/user/login", {{"playerId", id}}); }
    std::string NewPlayer() const { return Login("_")["playerId"]; }
    int Coins() const { return Login(player)["data"]["coin"]; }
    Json UploadScore(const std::string& id, int score, const std::string& name = "Ada") const;

    static std::string ReadFile(const std::filesystem::path& file);

    TempDir tempDir;
    const std::filesystem::path folder = tempDir.Path();
    std::optional<LocalServer> server;
    std::string player;
};
