/*
 * Plays a game client against a running back end and checks the replies, from the first login
 * through purchases, awards and the prize wheel to the rank board. The fixture supplies the
 * server, its folder and a player who starts with 100 coins, and most expected balances are sums
 * that begin there. Calls within a test build on each other, so their order matters. Some tests
 * restart, kill or replace the server midway, to see what depends on its process, its time zone or
 * its seed.
 */
#include <future>

#include "back_end_test.h"

namespace {

using GameServer = BackEndTest;

TEST_F(GameServer, AStrangerLogsInAsANewPlayer) {
    // The odd name must count as plain text: it gets a fresh id and does not match the existing
    // player.
    Json reply = Login("someone' OR '1'='1");
    EXPECT_THAT(reply["playerId"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{20}"));
    EXPECT_NE(reply["playerId"], player);
    EXPECT_EQ(Login(player)["playerId"], player);

    // Turns a date into a count of months: stoi stops at the first hyphen and substr(5) begins at
    // the month, so 2024-03-05 gives 2024 * 12 + 3 = 24291. The difference of 6 then also holds
    // across a new year.
    const auto monthOf = [](const std::string& day) { return std::stoi(day) * 12 + std::stoi(day.substr(5)); };
    EXPECT_EQ(monthOf(reply["daily"]["today"]) - monthOf(reply["daily"]["start"]), 6);
    EXPECT_EQ(reply["extraBonusConfig"].size(), 8);
    // These parts are checked above or differ from run to run, so they go before the rest is
    // compared as a whole. The erase of createTime must return 1, which proves that the field was
    // there.
    for (const char* varying : {"playerId", "daily", "extraBonusConfig"}) reply.erase(varying);
    EXPECT_EQ(reply["data"].erase("createTime"), 1);
    // Compared as text, because the game tells 1 from 1.0.
    EXPECT_EQ(reply.dump(), R"({"ret": 0, "awardConfig": {"level": {}}, "watchAdsAward": 50, "shareAward": [50, 3],
        "loginAward": 20, "shareInfo": "{\"count\":0}", "forceSyncProgress": false, "tempRemoveAds": null,
        "data": {"coin": 100, "level": 1, "exp": 0, "paid": {}, "hide_banner": null, "google": null}})"_json.dump());
}

TEST_F(GameServer, APackIsChargedOnceHoweverOftenItIsBought) {
    const auto buy = [this] { return Call("v1/photo/buy", {{"packId", PRICED_PACK}}); };
    // 100 coins do not pay for the pack. The 240 added next make 340, from which the pack takes
    // 150.
    EXPECT_EQ(buy()["ret"], -20010);
    Call("v2/award/photo_done", {{"award", "240"}, {"awardBase", "20"}});

    std::vector<std::future<Json>> purchases(8);
    // The async policy gives each purchase a thread of its own, so that they overlap; a deferred
    // one would wait for its get() and run alone.
    for (auto& purchase : purchases) purchase = std::async(std::launch::async, buy);
    // Each of the eight replies reports success and the same 190 coins. A second charge would show
    // as 40.
    for (auto& purchase : purchases) EXPECT_EQ(purchase.get(), (Json{{"ret", 0}, {"coin", 190}}));

    EXPECT_EQ(Call("v1/photo/query_pack", {{"packId", PRICED_PACK}})["ret"], 0);
    EXPECT_LT(Call("v1/photo/query_pack", {{"packId", PRICED_PACK}, {"playerId", NewPlayer()}})["ret"], 0);
}

TEST_F(GameServer, LoginAwardAndSharesRunOutUntilAnotherDay) {
    // These two zones are 26 hours apart, so they never share a date.
    const auto restartIn = [this](const char* zone) {
        // The zone must be set while the server starts. In this notation +12 lies behind UTC and
        // -14 ahead of it: at 11:00 UTC on the 5th, one server has 23:00 on the 4th and the other
        // 01:00 on the 6th.
        setenv("TZ", zone, 1);
        server->Restart();
        unsetenv("TZ");
    };
    restartIn("WEST+12");
    EXPECT_EQ(Call("v1/award/daily_award")["award"], 20);
    // The plain award and the one with ads share one claim a day, so the second is refused.
    EXPECT_LT(Call("v1/award/daily_award_ads")["ret"], 0);
    // The daily 20 made the balance 120, so the three shares lead to 170, 220 and 270.
    for (int count = 1; count <= 3; ++count) {
        EXPECT_EQ(Call("v1/award/share"),
                  (Json{{"ret", 0}, {"award", 50}, {"coin", 120 + 50 * count}, {"count", count}}));
    }
    EXPECT_EQ(Call("v1/award/share")["ret"], -30000);
    EXPECT_EQ(Login(player)["loginAward"], 0);
    EXPECT_EQ(Login(player)["shareInfo"], R"({"count":3})");

    restartIn("EAST-14");
    EXPECT_EQ(Call("v1/award/daily_award_ads")["award"], 100);
    EXPECT_EQ(Call("v1/award/share")["count"], 1);
    // 270 from the day before, 100 for the award with ads and 50 for the first share of the new
    // day.
    EXPECT_EQ(Coins(), 420);
}

TEST_F(GameServer, TheWheelPaysTheSlotThatItNames) {
    const Json slots = Login(player)["extraBonusConfig"];
    // A positive ret says that no ad-free period is running; once one has been won, the same call
    // answers 0.
    EXPECT_GT(Call("v1/award/temp_remove_ads")["ret"], 0);

    int coins = Coins();
    bool adFree = false;
    // Spins at least 20 times, then on until the ad-free slot has come up, with 400 as the limit
    // that ends an unlucky run.
    for (int spin = 0; spin < 400 && (spin < 20 || !adFree); ++spin) {
        const Json prize = Call("v2/award/extra_bonus");
        ASSERT_EQ(prize.at("award"), slots.at(prize.at("idx").get<size_t>())[0]);
        if (prize["award"] == -1) {
            adFree = true;
            EXPECT_GE(prize.at("seconds"), 3600);
        } else {
            // The expected balance is advanced inside the comparison, so it has to run for every
            // coin prize: from 100, a prize of 30 expects 130, and the next one counts from there.
            EXPECT_EQ(prize.at("coin"), coins += prize["award"].get<int>());
        }
    }
    const Json period = Call("v1/award/temp_remove_ads");
    EXPECT_EQ(period.at("ret"), 0);
    // The prize is worth 3600 seconds or more, so this bound leaves ten minutes for the rest of
    // the test.
    EXPECT_GT(period.at("expire"), 3000);
    EXPECT_GT(Login(player)["tempRemoveAds"], 3000);
}

TEST_F(GameServer, AnAccountLeadsBackToItsPlayer) {
    const std::string token = "the-sign-in-token";
    // A token seen for the first time is tied to the player and answers 1. Known already, it
    // answers 0 and names the player it belongs to, as the call from a new player below shows.
    EXPECT_EQ(Call("v2/user/google_bind", {{"id_token", token}})["ret"], 1);
    EXPECT_LT(Call("v2/user/google_bind", {{"id_token", "another"}})["ret"], 0);
    EXPECT_EQ(Call("v2/user/apple_unbind")["ret"], 0);

    Json elsewhere = Call("v2/user/google_bind", {{"player_id", NewPlayer()}, {"id_token", token}});
    EXPECT_EQ(elsewhere["ret"], 0);
    EXPECT_EQ(elsewhere["playerId"], player);
    EXPECT_EQ(elsewhere["data"], Login(player)["data"]);
    EXPECT_TRUE(elsewhere["data"]["google"].is_string());
    // The binding is kept, but the token itself must not stand in any file of the server's folder.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(ReadFile(file).find(token), std::string::npos) << file;
    }
}

TEST_F(GameServer, HashesAreToldForFreePicturesOnly) {
    // This call takes a JSON body, whereas Call sends form fields, so the request is built by
    // hand.
    const auto ask = [this](const std::string& body) {
        const httplib::Headers headers = {{"X-AUTH", LocalServer::API_TOKEN}};
        return Json::parse(Client().Post("/v1/photo/query_photo_hashes", headers, body, "application/json")->body);
    };
    Json file = Call("v1/photo/query_pack", {{"packId", FREE_PACK}})["pack"]["2"];
    // Of the four, the missing number, the unbought pack and the custom picture are left out of
    // the result without making the call fail.
    const Json wanted = Json::array({Json::array({FREE_PACK, "2"}), Json::array({FREE_PACK, "99"}),
                                     Json::array({PRICED_PACK, "1"}), Json::array({"custom", "1"})});
    EXPECT_EQ(ask(wanted.dump())["result"], Json::array({{FREE_PACK, "2", file["fn"], file["size"]}}));
    for (const char* malformed : {"", "{}", "[[1, 2]]", R"([["1"]])"}) EXPECT_LT(ask(malformed).at("ret"), 0);
}

TEST_F(GameServer, TheRankBoardListsTheBestTwentyAndThePlayer) {
    EXPECT_EQ(UploadScore(player, 5, "Zoë; DROP TABLE scores")["rank"],
              R"([{"rank": 0, "score": 5, "me": 1, "info": {"avatar": "7", "name": "Zoë; DROP TABLE scores"}}])"_json);
    // These 22 scores all beat the player's 5, which puts the player at rank 22, counted from 0:
    // twenty leaders and one entry of their own make 21.
    for (int score = 101; score <= 122; ++score) UploadScore(NewPlayer(), score);

    // The 3 does not replace the better 5.
    Json list = UploadScore(player, 3)["rank"];
    ASSERT_EQ(list.size(), 21);
    EXPECT_EQ(list[0], R"({"rank": 0, "score": 122, "info": {"avatar": "7", "name": "Ada"}})"_json);
    EXPECT_EQ(list[20]["rank"], 22);
    EXPECT_EQ(list[20]["score"], 5);

    // The tie puts the player second, inside the best twenty, so the extra entry at the end
    // disappears.
    list = UploadScore(player, 122)["rank"];
    EXPECT_EQ(list.size(), 20);
    EXPECT_TRUE(list[1].contains("me")) << "the earlier of two equal scores stays ahead";
}

TEST_F(GameServer, WhatWasAcknowledgedOutlivesAKill) {
    Call("v1/award/watch_ad");
    Call("v1/photo/buy", {{"packId", PRICED_PACK}});
    Call("v1/award/add_exp", {{"level", "3"}, {"exp", "15"}});
    Call("v1/award/add_exp", {{"level", "2"}, {"exp", "40"}});  // An older report that arrives late.
    Call("v2/award/levelup", {{"award", "60"}});
    for (const char* key : {"8-1", "8-1", "daily-2024-03-05-0"}) Call("v1/photo/mark_done", {{"key", key}});
    UploadScore(player, 900);
    // Nothing is sent between the last reply and the kill, so what shows up below was stored by
    // then.
    server->Kill();
    server->Restart();

    Json data = Login(player)["data"];
    // 100 coins and 50 for the ad pay for the pack at 150, and the level-up adds 60. Level 3
    // stays, although the late report has more exp.
    EXPECT_EQ((Json{data["coin"], data["level"], data["exp"]}), (Json{60, 3, 15}));
    EXPECT_TRUE(data["paid"].contains(PRICED_PACK));
    EXPECT_EQ(Call("v1/user/progress_sync")["donePhotos"], Json::array({"8-1", "daily-2024-03-05-0"}));
    EXPECT_EQ(UploadScore(player, 0)["rank"][0]["score"], 900);
}

}  // namespace

// A scripted player's back end draws its prizes from a seed and holds its clock still, so that a seed plays out the
// same game again.
TEST_F(GameServer, ARepeatableServerDrawsTheSamePrizesAtAClockThatStands) {
    std::vector<std::vector<int>> draws;
    for (const char* run : {"first", "second"}) {
        // Replaces the running server by one with an empty folder, so that the second run shares
        // only the seed and the clock with the first.
        server.emplace(folder / run, std::map<std::string, std::string>{},
                       LocalServer::Repeatable{.seed = 5, .clockSeconds = 1'800'000'000});
        // The new server does not know the fixture's player.
        player = NewPlayer();
        std::vector<int>& slots = draws.emplace_back();
        // Holds the seconds of the latest ad-free prize, the one that expire is compared with.
        std::optional<int> adFreeSeconds;
        for (int spin = 0; spin < 400 && (spin < 20 || !adFreeSeconds); ++spin) {
            const Json prize = Call("v2/award/extra_bonus");
            slots.push_back(prize.at("idx"));
            if (prize["award"] == -1) adFreeSeconds = prize.at("seconds");
        }
        ASSERT_TRUE(adFreeSeconds);
        EXPECT_EQ(Call("v1/award/temp_remove_ads").at("expire"), *adFreeSeconds);  // Not a second has passed.
    }
    EXPECT_EQ(draws[0], draws[1]);
}
