// The event log against scripted collectors: batching, compression, rotation and retry.
#include "services/log_event_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/saved_game_data.h"
#include "platform/prefs_store.h"
#include "services/online_fixture.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"

namespace {

// Sends events through the event log on the stepped clock of the fixture and judges it by the
// posts that a loopback server received. A test calls Init with a switch, the collector list and
// the two compression limits, queues events with LogEvent, then steps frames so that posts leave
// and replies come back. The index of the current collector is kept in PrefsStore, so a test that
// needs a certain collector out of several stores the index before Init.
class LogEventServiceTest : public OnlineTest {
protected:
    LogEventService& service() { return *LogEventService::Instance; }
    std::vector<ScriptedServer::Request> Posts() const { return server.Requests("/log_event"); }

    ScriptedServer server;
};

TEST_F(LogEventServiceTest, EventsBeforeTheDocumentOrWithTheLogOffAreDropped) {
    LogEventService::LogEvent("app_open");
    // Nothing is kept for later: an event logged before the first Init is gone, not waiting in the
    // queue.
    EXPECT_EQ(service().QueuedEvents(), 0u);
    service().Init(false, {server.Url()}, 1024, 0.3f);
    LogEventService::LogEvent("app_open");
    // Two seconds outlast the one-second gap between batches, so an event that had been queued
    // would have been posted by now.
    StepSeconds(2);
    EXPECT_TRUE(Posts().empty());
    // An enabled log needs at least one collector; an empty list throws instead of leaving the log
    // without an address.
    EXPECT_THROW(service().Init(true, {}, 1024, 0.3f), std::out_of_range);
}

TEST_F(LogEventServiceTest, OneEventGoesAtOnceAndTheNextOnesTogetherASecondLater) {
    server.On("/log_event", ScriptedServer::Reply{});
    service().Init(true, {server.Url()}, 1024, 0.3f);
    LogEventService::LogEvent("app_open");
    // Two frames are far less than the batching second, so this post shows that the first event
    // does not wait.
    Step(2);
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Posts()[0].headers.at("Content-Type"), "application/octet-stream");
    EXPECT_EQ(Posts()[0].headers.count("X-AUTH"), 0u);
    EXPECT_EQ(Posts()[0].body.find("player_id"), std::string::npos) << "no player yet";
    // Records are joined with '|', so a body without one holds a single record.
    EXPECT_EQ(Posts()[0].body.find('|'), std::string::npos);

    SavedGameData::Instance->playerId = "77";
    LogEventService::LogEvent("click_login_guest");
    LogEventService::LogEvent("tap", LogEventService::Parameters{{"name", "x"}});
    StepSeconds(0.5f);
    EXPECT_EQ(Posts().size(), 1u);
    // Together with the half second before, this makes 1.1 s, just past the second for which the
    // two events are gathered.
    StepSeconds(0.6f);
    ASSERT_EQ(Posts().size(), 2u);
    const std::string body = Posts()[1].body;
    ASSERT_NE(body.find('|'), std::string::npos);
    // The closing brace is part of the match: without parameters the record ends right after
    // player_id. In the next check the parameter follows player_id.
    EXPECT_NE(body.find(R"("event":"click_login_guest","player_id":"77"})"), std::string::npos);
    EXPECT_NE(body.find(R"("event":"tap","player_id":"77","name":"x"})"), std::string::npos);
}

TEST_F(LogEventServiceTest, LargeBodyIsSentAsGzipThatTheCollectorUnpacks) {
    server.On("/log_event", ScriptedServer::Reply{});
    service().Init(true, {server.Url()}, 1024, 0.3f);
    // This event uses up the immediate post, so the forty that follow gather in one batch.
    LogEventService::LogEvent("warm-up");
    Step(2);
    for (int i = 0; i < 40; ++i)
        LogEventService::LogEvent("enter_level", LogEventService::Parameters{{"name", "Pack"}});
    StepSeconds(1.2f);
    const auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].headers.at("Content-Encoding"), "gzip");
    // Forty records need 39 separators. They can be counted here because the scripted server hands
    // the body over unpacked.
    EXPECT_EQ(std::count(posts[1].body.begin(), posts[1].body.end(), '|'), 39);
}

TEST_F(LogEventServiceTest, FailedPostMovesToTheNextCollectorAndIsPostedAgainThere) {
    server.On("/dead/log_event", ScriptedServer::Reply::Status(502));
    server.On("/log_event", ScriptedServer::Reply{});
    // Index 2 is the last of the three collectors, the one that answers 502, so the move after the
    // failure has to wrap around: 2 + 1 over 3 entries gives 0.
    PrefsStore::SetInt("CurLogServiceAPIIndex", 2);
    service().Init(true, {server.Url(), "http://127.0.0.1:1/", server.Url("/dead/")}, 1024, 0.3f);
    EXPECT_EQ(service().Api(), server.Url("/dead/"));
    LogEventService::LogEvent("app_open");
    Step(3);
    EXPECT_EQ(service().Api(), server.Url()) << "from the last collector back to the first";
    EXPECT_EQ(PrefsStore::GetInt("CurLogServiceAPIIndex"), 0);
    StepSeconds(LogEventService::FAILED_POST_HOLD_SECONDS + 0.1f);
    // Posts() looks at /log_event only, so the refused post to /dead/log_event is not counted and
    // the one found here is the repeat.
    ASSERT_EQ(Posts().size(), 1u);
    EXPECT_NE(Posts()[0].body.find("app_open"), std::string::npos) << "the failed body, posted again";
    EXPECT_EQ(service().QueuedBodies(), 0u);
}

TEST_F(LogEventServiceTest, AFailedPostHoldsEveryPostForThreeSecondsAndIsLoggedOncePerHold) {
    // The service outlives each pass, so the second starts clean only because the first ends with
    // both queues empty. The collector is new each time, and its request count starts at zero.
    for (const bool refusing : {true, false}) {
        SCOPED_TRACE(refusing ? "a collector that answers 503" : "a dead collector");
        ScriptedServer collector;
        collector.On("/log_event", ScriptedServer::Reply::Status(503));
        PrefsStore::SetInt("CurLogServiceAPIIndex", 0);
        service().Init(true, {refusing ? collector.Url() : "http://127.0.0.1:1/"}, 1024, 0.3f);
        const LogCapture errors(Log::Level::Error);
        LogEventService::LogEvent("app_open");
        // Eleven seconds of frames, each with an event: the failures at 0, 3, 6 and 9 s each hold every post. When a
        // hold ends, the failed bodies go again together with a batch of the events that waited.
        // A burst's posts may reach the collector over a few frames.
        std::vector<int> bursts;
        std::size_t posts = 0;
        for (int frame = 0; frame < 11 * 60; ++frame) {
            LogEventService::LogEvent("tick");
            Step();
            const std::size_t now = collector.Requests("/log_event").size();
            // Arrivals up to 60 frames after the start of a burst belong to it. A hold lasts 180
            // frames, so two real bursts cannot merge.
            if (now > posts && (bursts.empty() || frame - bursts.back() > 60)) bursts.push_back(frame);
            posts = now;
        }
        if (refusing) {
            ASSERT_EQ(bursts.size(), 4u);
            for (std::size_t i = 1; i < bursts.size(); ++i) {
                EXPECT_GE(bursts[i] - bursts[i - 1], 3 * 60) << "burst " << i;
            }
            // The first burst is the lone app_open body. Each later one repeats all failed bodies
            // and adds one new batch, which gives 2, 3 and 4 posts, ten in all.
            EXPECT_EQ(posts, 1u + 2 + 3 + 4);
        }
        // One body from each of the four bursts is still waiting. This also covers the dead
        // collector, where no requests can be counted.
        EXPECT_EQ(service().QueuedBodies(), 4u);
        const std::string text = errors.Text();
        // One line for each hold, although a burst may contain several failed posts.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << text;

        // The collector comes back: every body and every event arrives. The posts go at once, so they may reach it in
        // any order.
        collector.On("/log_event", ScriptedServer::Reply{});
        PrefsStore::SetInt("CurLogServiceAPIIndex", 0);
        service().Init(true, {collector.Url()}, 1024, 0.3f);
        // Marks where the recovery starts. Posts refused with 503 already contained "tick", so
        // only later requests prove that the waiting events got through.
        const std::size_t failed = collector.Requests("/log_event").size();
        StepSeconds(2 * LogEventService::FAILED_POST_HOLD_SECONDS);
        EXPECT_EQ(service().QueuedBodies(), 0u);
        EXPECT_EQ(service().QueuedEvents(), 0u);
        const auto after = collector.Requests("/log_event");
        EXPECT_TRUE(std::any_of(after.begin() + static_cast<std::ptrdiff_t>(failed), after.end(),
                                [](const auto& request) { return request.body.find("tick") != std::string::npos; }))
            << "the events that waited were posted";
    }
}

TEST_F(LogEventServiceTest, FirstRunPicksARandomCollectorAndStoresIt) {
    EXPECT_FALSE(PrefsStore::HasKey("CurLogServiceAPIIndex"));
    service().Init(true, {"http://a/", "http://b/", "http://c/"}, 1024, 0.3f);
    ASSERT_TRUE(PrefsStore::HasKey("CurLogServiceAPIIndex"));
    // Any of the three may be drawn, so the address is compared with the entry at the stored
    // index.
    EXPECT_EQ(
        service().Api(),
        std::vector<std::string>({"http://a/", "http://b/",
                                  "http://c/"})[static_cast<std::size_t>(PrefsStore::GetInt("CurLogServiceAPIIndex"))]);
    PrefsStore::SetInt("CurLogServiceAPIIndex", 9);
    service().Init(true, {"http://a/", "http://b/"}, 1024, 0.3f);
    EXPECT_EQ(service().Api(), "http://a/");
    EXPECT_EQ(PrefsStore::GetInt("CurLogServiceAPIIndex"), 9) << "the correction is not stored";
}

}  // namespace
