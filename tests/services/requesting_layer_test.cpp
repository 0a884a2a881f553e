// The game-server client against a scripted server on loopback: forms, headers, order, timing and rotation.
#include "services/requesting_layer.h"

#include <gtest/gtest.h>

#include "core/saved_game_data.h"
#include "platform/prefs_store.h"
#include "services/online_fixture.h"
#include "support/scripted_server.h"

namespace {

// Sends requests through the game-server client and checks both ends: what reached the scripted
// server, and what the callbacks, the spinner and the message boxes did. The fixture makes that
// server the only gate and has the client pick its address; a test that changes the gates must
// call InitAPIIndex again. Replies arrive only while frames are stepped, and the waits between
// resends and the time-out run on the same clock. This address stands for a host that refuses the
// connection, unlike a server that accepts and then hangs.
constexpr const char* DEAD = "http://127.0.0.1:1/";

class RequestingLayerTest : public OnlineTest {
protected:
    RequestingLayerTest() {
        Store().APIGates = {server.Url()};
        Store().API = server.Url();
        client().InitAPIIndex();
    }

    RequestingLayer& client() { return *RequestingLayer::Instance; }

    /// A callback that keeps what it was given and answers `answer`.
    RequestingLayer::Callback Keep(int answer = 0) {
        // `answer` is copied, but the results go into the fixture through `this`, so the callback
        // may only run while the test object lives.
        return [this, answer](const std::optional<std::string>& result) {
            results.push_back(result);
            return answer;
        };
    }

    ScriptedServer server;
    std::vector<std::optional<std::string>> results;
};

TEST_F(RequestingLayerTest, PostsTheFormInOrderWithTheTokenAndShowsTheSpinnerUntilTheReply) {
    server.On("/v1/photo/query_pack", ScriptedServer::Reply{.body = R"({"ret":0})"});
    client().Request("v1/photo/query_pack", {{"playerId", "p 1&2"}, {"packId", "12"}}, Keep());
    // Checked before any frame: the spinner appears within the call to Request.
    EXPECT_TRUE(client().SpinnerShown());
    Step(2);

    const auto requests = server.Requests("/v1/photo/query_pack");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // A space is sent as %20 and the '&' inside the value as %26, so the value cannot break the
    // form into an extra field.
    EXPECT_EQ(requests[0].body, "playerId=p%201%262&packId=12");
    EXPECT_EQ(requests[0].headers.at("X-AUTH"), TOKEN);
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(results, (std::vector<std::optional<std::string>>{R"({"ret":0})"}));
    EXPECT_FALSE(client().SpinnerShown());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RequestingLayerTest, SilentResendsComeTwoSecondsApartAndThenTheRetryBoxWhoseCloseCallsBack) {
    server.On("/v2/user/login", ScriptedServer::Reply::Status(500));
    int closed = 0;
    client().RequestNoLoading(
        "v2/user/login", {{"version", "1"}}, Keep(),
        [&](const std::optional<std::string>& value) {
            EXPECT_FALSE(value);
            ++closed;
        },
        3);
    EXPECT_FALSE(client().SpinnerShown());
    const auto sent = [&] { return server.Requests("/v2/user/login").size(); };
    Step(2);
    EXPECT_EQ(sent(), 1u);
    // About 1.93 s after the start, still short of the first resend at about 2 s; the next 0.2 s
    // pass it.
    StepSeconds(1.9f);
    EXPECT_EQ(sent(), 1u);
    StepSeconds(0.2f);
    EXPECT_EQ(sent(), 2u);
    // Now at about 5.9 s: the resend at 4 s has gone out, the one at 6 s has not.
    StepSeconds(3.8f);
    EXPECT_EQ(sent(), 3u);
    EXPECT_TRUE(Boxes().empty());
    StepSeconds(0.4f);
    EXPECT_EQ(sent(), 4u);
    // A further silent resend would have come at about 8 s, and this runs past 9 s.
    StepSeconds(3);
    EXPECT_EQ(sent(), 4u) << "three silent resends, then the player decides";
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxText(*Boxes()[0]), "Request server failed");
    EXPECT_TRUE(results.empty()) << "a retrying flavour never passes a failure on";

    Boxes()[0]->OnClickClose();
    Step();
    // Closing runs the second callback once, with no value. The first callback is kept for
    // replies.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RequestingLayerTest, RetryBoxResendsAtOnceAndOpensAgainAtTheNextFailure) {
    server.On("/v1/photo/buy", ScriptedServer::Reply::Status(503));
    client().Request("v1/photo/buy", {}, Keep());
    Step(2);
    ASSERT_EQ(Boxes().size(), 1u);
    Boxes()[0]->OnClickButton1();
    EXPECT_TRUE(client().SpinnerShown());
    Step(2);
    EXPECT_EQ(server.Requests("/v1/photo/buy").size(), 2u);
    // Boxes() leaves out answered boxes, so this one was opened by the second failure.
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(RequestingLayerTest, NegativeAnswerShowsTheCodeAndOkSendsAgain) {
    server.On("/v1/photo/buy", ScriptedServer::Reply{.body = R"({"ret":-5})"});
    // The code in the box is what the callback returns, so Keep(-5) acts like a caller that has
    // read ret from the body.
    client().Request("v1/photo/buy", {{"playerId", "9"}}, Keep(-5));
    Step(2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxText(*Boxes()[0]), "Request server failed\nCODE: -5");
    Boxes()[0]->OnClickButton1();
    Step(2);
    EXPECT_EQ(server.Requests("/v1/photo/buy").size(), 2u);
}

TEST_F(RequestingLayerTest, DeadFirstAddressMovesToTheSecondAndRemembersIt) {
    Store().APIGates = {DEAD, server.Url()};
    PrefsStore::SetInt("CurAPIGateIndex", 7);  // Beyond the list: the first address.
    client().InitAPIIndex();
    EXPECT_EQ(Store().API, DEAD);
    server.On("/v1/misc/ping", ScriptedServer::Reply{.body = "{}"});

    client().RequestNotRetry("v1/misc/ping", {}, Keep());
    Step(3);
    ASSERT_EQ(results.size(), 1u);
    // This flavour hands the failure to the callback as an empty value, where Request would keep
    // it back and offer a retry.
    EXPECT_FALSE(results[0]);
    ASSERT_EQ(Boxes().size(), 1u);
    // A connection that fails has its own text, different from that of a server that answers with
    // an error status.
    EXPECT_EQ(BoxText(*Boxes()[0]), "The internet connection is lost. Please check it and try again.");
    // The failed request is not repeated, but it moves the client on, so the next ping goes
    // straight to the live server.
    EXPECT_EQ(Store().API, server.Url());
    EXPECT_EQ(PrefsStore::GetInt("CurAPIGateIndex"), 1);

    client().RequestNotRetry("v1/misc/ping", {}, Keep());
    Step(3);
    ASSERT_EQ(server.Requests("/v1/misc/ping").size(), 1u);
    EXPECT_EQ(server.Requests("/v1/misc/ping")[0].body, "") << "the ping is an empty form";
    EXPECT_EQ(results.back(), std::optional<std::string>("{}"));
}

TEST_F(RequestingLayerTest, HangingServerTimesOutAfterThirtySecondsOfGameTime) {
    // The test steps 1830 frames. If each waited the fixture's 0.25 s for the hanging peer, that
    // would take over seven minutes; at 0.01 s it is about 18 s.
    Http::SetPatience(0.01);
    server.On("/v1/photo/query_pack", ScriptedServer::Reply::Hang(R"({"ret":0})"));
    client().Request("v1/photo/query_pack", {}, Keep());
    StepSeconds(29);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(client().SpinnerShown());
    // Brings the total to 30.5 s, just past the time-out.
    StepSeconds(1.5f);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_FALSE(client().SpinnerShown());
    // Lets the held reply go before the server is destroyed with the fixture.
    server.Release();
}

TEST_F(RequestingLayerTest, AwardReportIsSentElevenTimesTwentySecondsApartAndThenDropped) {
    server.On("/v2/award/photo_done", ScriptedServer::Reply::Status(500));
    client().RequestPhotoDoneAward("9", 30, 10, 0);
    Step(2);
    EXPECT_EQ(server.Requests("/v2/award/photo_done").size(), 1u);
    // Only the first three arguments are in the form; the fourth is not sent.
    EXPECT_EQ(server.Requests("/v2/award/photo_done")[0].body, "playerId=9&award=30&awardBase=10");
    StepSeconds(19.9f);
    EXPECT_EQ(server.Requests("/v2/award/photo_done").size(), 1u);
    // Almost 220 s in all: the post at the start and one every twenty seconds up to 200 s make
    // eleven.
    StepSeconds(200);
    EXPECT_EQ(server.Requests("/v2/award/photo_done").size(), 11u);
    EXPECT_TRUE(Boxes().empty()) << "reports never bother the player";
}

TEST_F(RequestingLayerTest, OfflinePlaySendsNoFormHidesItsSpinnerButStillAsksForHashes) {
    Store().PackType = GlobalStore::PT_OFFLINE_PACK;
    client().Request("v1/photo/query_pack", {}, Keep());
    Step(3);
    EXPECT_TRUE(server.Requests().empty());
    // The callback is not told either, so a caller must not count on an answer during offline
    // play.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(client().SpinnerShown()) << "a request that will never answer must not block the screen";

    // Photo 2 of pack 7 is being played in two sizes, yet the query below names it only once.
    SavedGameData::Instance->photosPlaying = {{"7", "2", 6, 6}, {"7", "2", 8, 8}, {"7", "3", 6, 6}};
    server.On("/v1/photo/query_photo_hashes",
              ScriptedServer::Reply{.body = R"({"ret":0,"result":[["7","2","ab12",345],["7","3","x"]]})"});
    client().RequestPhotoHashes(10);
    Step(3);
    const auto requests = server.Requests("/v1/photo/query_photo_hashes");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, R"([["7","2"],["7","3"]])");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].headers.at("X-AUTH"), TOKEN);
    ASSERT_TRUE(SavedGameData::Instance->GetPhotoHash("7", "2"));
    EXPECT_EQ(SavedGameData::Instance->GetPhotoHash("7", "2")->hash, "ab12");
    EXPECT_FALSE(SavedGameData::Instance->GetPhotoHash("7", "3"));
}

TEST_F(RequestingLayerTest, PhotoHashReplyOfWrongTypesIsAskedAgainFiveSecondsLater) {
    SavedGameData::Instance->photosPlaying = {{"7", "2", 6, 6}};
    // Gives one reply per request, in this order: a pack id that is a number, a body that is not
    // JSON, and a good one. The first two both lead to a new query.
    server.OnEach("/v1/photo/query_photo_hashes",
                  {ScriptedServer::Reply{.body = R"({"ret":0,"result":[[7,"2","ab",1]]})"},
                   ScriptedServer::Reply{.body = "<html>busy</html>"},
                   ScriptedServer::Reply{.body = R"({"ret":0,"result":[["7","2","ab",1]]})"}});
    client().RequestPhotoHashes(10);
    Step(3);
    // Just over the five-second wait, so exactly one more query fits into each of these steps.
    StepSeconds(5.1f);
    EXPECT_EQ(server.Requests("/v1/photo/query_photo_hashes").size(), 2u);
    StepSeconds(5.1f);
    EXPECT_EQ(server.Requests("/v1/photo/query_photo_hashes").size(), 3u);
    EXPECT_TRUE(SavedGameData::Instance->GetPhotoHash("7", "2"));
    // Twice the retry wait without a fourth query: a good reply ends the asking.
    StepSeconds(10);
    EXPECT_EQ(server.Requests("/v1/photo/query_photo_hashes").size(), 3u);
}

}  // namespace
