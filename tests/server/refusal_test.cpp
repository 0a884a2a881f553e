/*
 * Sends the back end requests that it has to turn down and checks both the refusal and that
 * nothing was stored because of it. Wrong tokens and oversized bodies are refused with an HTTP
 * status, bad game calls with a negative ret in the reply. The other tests cover limits of the
 * process itself: the space its event log may take and a port that is already in use.
 */
#include "back_end_test.h"

namespace {

using BackEndGuards = BackEndTest;

constexpr const char* BYTES_TYPE = "application/octet-stream";

TEST_F(BackEndGuards, EachServiceTakesItsOwnTokenOnly) {
    // Each path is paired with the token of the other service, which must be worth no more than a
    // wrong one.
    const std::pair<std::string, std::string> services[] = {{"v1/award/watch_ad", LocalServer::RANK_TOKEN},
                                                            {RANK_PATH, LocalServer::API_TOKEN}};
    for (const auto& [path, otherToken] : services) {
        for (const httplib::Headers& headers : {httplib::Headers{}, {{"X-AUTH", "a1"}}, {{"X-AUTH", otherToken}}}) {
            EXPECT_EQ(Client().Post("/" + path, headers, httplib::Params{{"playerId", player}})->status, 401) << path;
        }
    }
    // A watched ad would have added 50 coins.
    EXPECT_EQ(Coins(), 100);
    const httplib::Headers headers = {{"X-AUTH", LocalServer::API_TOKEN}};
    EXPECT_EQ(Client().Post("/v1/misc/ping", headers, httplib::Params{})->body, R"({"ret":0})");
}

TEST_F(BackEndGuards, ABadCallChangesNothing) {
    // Each call breaks a rule: a pack or picture the player does not have, a missing or repeated
    // field, a number out of range, too long for 64 bits or with letters behind it, or text that
    // is not UTF-8.
    std::vector<std::pair<std::string, httplib::Params>> calls = {
        {"v1/photo/query_pack", {{"packId", PRICED_PACK}}},
        {"v1/photo/query_pack", {{"packId", "999"}}},
        {"v1/photo/buy", {}},
        {"v1/photo/mark_done", {{"key", "8-1"}}},
        {"v1/photo/mark_done", {{"key", "1-99"}}},
        {"v1/photo/mark_done", {{"key", "1"}}},
        {"v1/photo/mark_done", {{"key", "custom-\xFF"}}},
        {"v1/award/add_exp", {{"level", "2"}, {"exp", "-1"}}},
        {"v1/award/add_exp", {{"level", "31"}, {"exp", "0"}}},
        {"v1/award/add_exp", {{"level", "2"}, {"exp", "5x"}}},
        {"v2/award/photo_done", {{"award", "-10"}, {"awardBase", "10"}}},
        {"v2/award/photo_done", {{"award", "121"}, {"awardBase", "10"}}},
        {"v2/award/levelup", {{"award", "99999999999999999999"}}},
        {"v2/award/levelup", {{"award", "1"}, {"award", "2"}}},
        {"v2/user/google_bind", {{"id_token", ""}}},
        {RANK_PATH, {{"game_mode", "classic"}, {"score", "-1"}, {"name", "Ada"}, {"avatar", "1"}}},
        {RANK_PATH, {{"game_mode", "classic"}, {"score", "90"}, {"name", "Ada"}, {"avatar", "cat"}}},
        {RANK_PATH, {{"game_mode", "classic"}, {"score", "90"}, {"name", "Ada"}, {"avatar", "1"}, {"id", "nobody"}}},
    };
    for (const char* path : {"v1/user/progress_sync", "v1/photo/query_pack", "v1/photo/buy", "v1/award/watch_ad",
                             "v1/award/share", "v1/award/daily_award", "v2/award/extra_bonus"}) {
        // This id belongs to nobody; the form names it itself, so the fixture's player is not
        // used.
        calls.push_back({path, {{"playerId", "' OR 1 --"}, {"packId", FREE_PACK}}});
    }

    const auto state = [this] {
        return Json{Login(player)["data"], Call("v1/user/progress_sync"), Get("status/packhot.txt")};
    };
    // Gives the rank calls a score to spoil: the refused 90 would beat this 50.
    UploadScore(player, 50);
    const Json before = state();
    for (const auto& [path, form] : calls) {
        EXPECT_LT(Call(path, form).at("ret"), 0) << path << ' ' << testing::PrintToString(form);
    }
    EXPECT_EQ(state(), before);
    EXPECT_EQ(UploadScore(player, 0)["rank"][0]["score"], 50);
}

TEST_F(BackEndGuards, AnOversizedBodyIsRefusedAlsoWhenItComesPacked) {
    // A megabyte of one letter packs down to a few kilobytes, so the limit has to count the
    // unpacked size.
    const std::string huge(1 << 20, 'x');
    for (const bool gzip : {false, true}) {
        for (const char* path : {"/log_event", "/v1/misc/ping"}) {
            auto client = Client();
            client.set_compress(gzip);
            EXPECT_EQ(client.Post(path, {{"X-AUTH", LocalServer::API_TOKEN}}, huge, BYTES_TYPE)->status, 413) << path;
        }
    }
    // The file is not even created, as no batch was accepted.
    EXPECT_FALSE(exists(folder / "events.log"));
}

TEST_F(BackEndGuards, TheCollectorKeepsTheNewestBatchesWithinItsCap) {
    auto client = Client();
    // 20 batches of 400,000 bytes make 8,000,000, almost twice the 4,194,304 allowed for both log
    // files together, so old batches have to go.
    for (int batch = 0; batch < 20; ++batch) client.Post("/log_event", std::string(400'000, 'x'), BYTES_TYPE);
    EXPECT_EQ(client.Post("/log_event", R"({"event":"plain"})", BYTES_TYPE)->status, 200);
    client.set_compress(true);
    EXPECT_EQ(client.Post("/log_event", R"({"event":"packed"})", BYTES_TYPE)->status, 200);

    EXPECT_TRUE(ReadFile(folder / "events.log").ends_with("{\"event\":\"plain\"}\n{\"event\":\"packed\"}\n"));
    // file_size throws for a missing file, so this also needs the older log to exist.
    EXPECT_LE(file_size(folder / "events.log") + file_size(folder / "events.old.log"), 4 << 20);
}

TEST_F(BackEndGuards, ATakenPortIsReported) {
    const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("pelgrove-server");
    // The second server gets its own state folder, which leaves the port as the only thing both
    // want.
    const std::string settings = server->SettingsFile(), state = folder / "second";
    const std::string port = std::to_string(server->Port());
    // The statement runs in a child process, which execl turns into the server, so the exit code
    // and the error text are the server's own.
    EXPECT_EXIT(execl(program.c_str(), program.c_str(), "--state", state.c_str(), "--settings", settings.c_str(),
                      "--port", port.c_str(), nullptr),
                testing::ExitedWithCode(1), port + ": the port is taken");
}

}  // namespace
