#include "platform/http.h"

#include <gmock/gmock.h>

#include <future>

#include "platform/files.h"
#include "platform/gzip.h"
#include "platform/main_queue.h"
#include "support/platform_fixture.h"
#include "support/scripted_server.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::Not;
using ::testing::Pair;

namespace {

using Reply = ScriptedServer::Reply;

class HttpTest : public PlatformTest {
protected:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr int MAX_FRAMES = 600;

    // Under the sanitizers on a busy machine, a peer on loopback can be silent for more than the usual second.
    HttpTest() { Http::SetPatience(30); }

    void Finish(const Http::Request& request) {
        for (int frame = 0; frame < MAX_FRAMES && !request.IsDone(); ++frame) {
            platform->WaitUntilIdle();
            platform->Poll(FRAME);
        }
        ASSERT_TRUE(request.IsDone());
    }

    ScriptedServer server;
};

TEST_F(HttpTest, GetsABodyWithTheHeadersGiven) {
    server.On("/config.json", Reply{.body = R"({"ret":0})"});
    Http::Request request = Http::Get(server.Url("/config.json?channel=a b"), {.headers = {{"X-AUTH", "token-1"}}});
    platform->Poll(FRAME);
    EXPECT_FALSE(request.IsDone());  // Not even a reply from loopback is there in the frame that asked.
    Finish(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.Body(), R"({"ret":0})");
    EXPECT_EQ(request.BytesReceived(), 9);

    const auto seen = server.Requests("/config.json");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_THAT(seen[0].headers, Contains(Pair("X-AUTH", "token-1")));
    EXPECT_THAT(seen[0].fields, Contains(Pair("channel", "a b")));
}

TEST_F(HttpTest, PostsAFormAndRawBytesWithTheirType) {
    server.Otherwise([](const ScriptedServer::Request&) { return Reply{.body = "ok"}; });
    Http::Request form = Http::PostForm(server.Url("/form"), {{"name", "A&B = C"}, {"emoji", "日本"}});
    const std::string bytes("\x00\x01 binary\r\n", 11);
    Http::Request raw = Http::Post(server.Url("/raw"), bytes, {.headers = {{"Content-Type", "image/jpeg"}}});
    Finish(form);
    Finish(raw);
    EXPECT_TRUE(form.Succeeded()) << form.Error();
    EXPECT_TRUE(raw.Succeeded()) << raw.Error();

    const auto posted = server.Requests("/form");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].method, "POST");
    EXPECT_THAT(posted[0].headers, Contains(Pair("Content-Type", "application/x-www-form-urlencoded")));
    EXPECT_THAT(posted[0].fields, Contains(Pair("name", "A&B = C")));
    EXPECT_THAT(posted[0].fields, Contains(Pair("emoji", "日本")));

    const auto uploaded = server.Requests("/raw");
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_THAT(uploaded[0].headers, Contains(Pair("Content-Type", "image/jpeg")));
    EXPECT_EQ(uploaded[0].body, bytes);
}

TEST_F(HttpTest, FailsOnAnErrorStatusAndOnABodyCutShort) {
    server.On("/missing", Reply::Status(404));
    server.On("/cut", Reply::CutOff(std::string(100'000, 'x')));
    Http::Request missing = Http::Get(server.Url("/missing"));
    Http::Request cut = Http::Get(server.Url("/cut"));
    Finish(missing);
    Finish(cut);
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Status(), 404);
    EXPECT_FALSE(cut.Succeeded());
    EXPECT_FALSE(cut.Error().empty());
}

TEST_F(HttpTest, GivesUpAfterItsTimeOnTheGamesClock) {
    server.On("/slow", Reply::Hang("late"));
    Http::Request request = Http::Get(server.Url("/slow"), {.timeoutSeconds = 2});
    platform->Poll(1.5);
    EXPECT_FALSE(request.IsDone());
    platform->Poll(0.5);
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.Error(), "Request timeout");
}

// A reply packed with gzip is counted as it unpacks, so that a little data cannot fill the memory.
TEST_F(HttpTest, CapsTheBodyAsItUnpacks) {
    const std::string bomb = Gzip::Compress(std::string((64 << 20) + 1, '\0'));
    server.On("/bomb", Reply{.body = bomb, .headers = {{"Content-Encoding", "gzip"}}});
    server.On("/small", Reply{.body = Gzip::Compress("unpacked"), .headers = {{"Content-Encoding", "gzip"}}});
    Http::Request small = Http::Get(server.Url("/small"));
    Http::Request request = Http::Get(server.Url("/bomb"));
    Finish(small);
    Finish(request);
    EXPECT_EQ(small.Body(), "unpacked");
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.Error(), "The reply is too large");
    EXPECT_LE(request.Body().size(), 64u << 20);
}

TEST_F(HttpTest, AsksNothingOfAnAddressThatIsNotHttpOrHttps) {
    server.Otherwise([](const ScriptedServer::Request&) { return Reply{.body = "should not be asked"}; });
    const std::string hostAndPort = server.Url("/x").substr(std::string_view("http://").size());
    const std::string file = (Files::DataDir() / "secret.txt").string();
    Files::Write(file, "secret");
    for (const std::string& url : {"file://" + file, file, "ftp://" + hostAndPort, "gopher://" + hostAndPort,
                                   hostAndPort, "//" + hostAndPort, std::string(), std::string("http://")}) {
        Http::Request request = Http::Get(url);
        Finish(request);
        EXPECT_FALSE(request.Succeeded()) << url;
        EXPECT_EQ(request.Body(), "") << url;
    }
    Http::Request injected = Http::Get(server.Url("/x"), {.headers = {{"X-AUTH", "a\r\nHost: elsewhere"}}});
    Finish(injected);
    EXPECT_FALSE(injected.Succeeded());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

// The game makes file requests for its own paths; no address from outside can lead to a file.
TEST_F(HttpTest, ReadsOnlyTheFilesThatTheGameAsksForByPath) {
    const Files::Path file = Files::DataDir() / "cache" / "photo.jpg";
    Files::Write(file, "picture bytes");
    Http::Request read = Http::GetFile(file);
    Http::Request missing = Http::GetFile(Files::DataDir() / "cache" / "none.jpg");
    Finish(read);
    Finish(missing);
    EXPECT_TRUE(read.Succeeded());
    EXPECT_EQ(read.Status(), 200);
    EXPECT_EQ(read.Body(), "picture bytes");
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_THAT(missing.Error(), HasSubstr("none.jpg"));

    server.On("/to-file", Reply::Redirect("file://" + file.string()));
    Http::Request redirected = Http::Get(server.Url("/to-file"));
    Finish(redirected);
    EXPECT_FALSE(redirected.Succeeded());
    EXPECT_EQ(redirected.Body(), "");
}

TEST_F(HttpTest, HeadersFollowARedirectOnlyWithinTheirOrigin) {
    ScriptedServer other;
    other.On("/landing", Reply{.body = "elsewhere"});
    server.On("/home", Reply{.body = "home"});
    server.On("/here", Reply::Redirect(server.Url("/home")));
    server.On("/away", Reply::Redirect(other.Url("/landing")));
    server.On("/post-away", Reply::Redirect(other.Url("/landing"), 307));
    server.On("/alias",
              Reply::Redirect("http://localhost:" + server.Url().substr(server.Url().rfind(':') + 1) + "home"));
    server.On("/ftp", Reply::Redirect("ftp://127.0.0.1/landing"));
    const Http::Options withToken{.headers = {{"X-AUTH", "secret-token"}, {"Authorization", "Bearer secret"}}};

    Http::Request here = Http::Get(server.Url("/here"), withToken);
    Http::Request away = Http::Get(server.Url("/away"), withToken);
    Http::Request postAway = Http::Post(server.Url("/post-away"), "body", withToken);
    Http::Request ftp = Http::Get(server.Url("/ftp"), withToken);
    for (const Http::Request* request : {&here, &away, &postAway, &ftp}) Finish(*request);
    Http::Request alias = Http::Get(server.Url("/alias"), withToken);  // The same server by another name.
    Finish(alias);

    EXPECT_EQ(here.Body(), "home");
    EXPECT_EQ(alias.Body(), "home");
    const auto home = server.Requests("/home");
    ASSERT_EQ(home.size(), 2u);
    EXPECT_THAT(home[0].headers, Contains(Pair("X-AUTH", "secret-token")));
    EXPECT_THAT(home[1].headers, Not(Contains(Key("X-AUTH"))));

    EXPECT_TRUE(away.Succeeded()) << away.Error();
    EXPECT_EQ(away.Body(), "elsewhere");
    const auto landed = other.Requests("/landing");
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_THAT(landed[0].headers, Not(Contains(Key("X-AUTH"))));
    EXPECT_THAT(landed[0].headers, Not(Contains(Key("Authorization"))));

    EXPECT_FALSE(postAway.Succeeded());
    EXPECT_FALSE(ftp.Succeeded());
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    ScriptedServer secure(ScriptedServer::Security::SelfSigned);
    secure.On("/", Reply{.body = "trusted?"});
    Http::Request request = Http::Get(secure.Url("/"), {.headers = {{"X-AUTH", "secret-token"}}});
    Finish(request);
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.Status(), 0);
    EXPECT_EQ(request.Body(), "");
    EXPECT_THAT(request.Error(), Not(IsEmpty()));
    EXPECT_THAT(secure.Requests(), IsEmpty());
}

// A scripted player that lets frames pass without waiting holds what ends meanwhile, so that it arrives at a frame of
// its choosing and not whenever a thread is done; the game's clock still runs out the time of a request.
TEST_F(HttpTest, HeldResultsArriveAtTheFirstFrameThatTakesThem) {
    server.On("/quick", Reply{.body = "quick"});
    server.On("/slow", Reply::Hang());
    Http::Request quick = Http::Get(server.Url("/quick"));
    Http::Request file = Http::GetFile(dataDir.Path() / "missing.txt");
    bool posted = false;
    MainQueue::RunOnWorker([&posted] { MainQueue::Post([&posted] { posted = true; }); });
    platform->HoldResults(true);
    platform->WaitUntilIdle();  // All three are over now, and held.
    Http::Request slow = Http::Get(server.Url("/slow"), {.timeoutSeconds = 1});
    for (int frame = 0; frame < 2 * 60; ++frame) {
        ASSERT_THAT(platform->Poll(FRAME), IsEmpty());
        ASSERT_FALSE(quick.IsDone());
        ASSERT_FALSE(file.IsDone());
    }
    EXPECT_TRUE(slow.IsDone());
    EXPECT_EQ(slow.Error(), "Request timeout");
    EXPECT_EQ(quick.BytesReceived(), 0);

    platform->HoldResults(false);
    for (const auto& work : platform->Poll(FRAME)) work();
    EXPECT_TRUE(posted);
    EXPECT_TRUE(quick.Succeeded());
    EXPECT_EQ(quick.Body(), "quick");
    EXPECT_TRUE(file.IsDone());
    server.Release();
}

// Jobs that end in the same frame are handed over in the order in which they were given, whichever ran faster.
TEST_F(HttpTest, WorkFromJobsComesInTheOrderOfTheJobs) {
    std::vector<std::string> order;
    std::promise<void> secondPosted;
    std::shared_future<void> secondDone = secondPosted.get_future().share();
    MainQueue::RunOnWorker([&order, secondDone] {
        secondDone.wait();
        MainQueue::Post([&order] { order.emplace_back("first"); });
    });
    MainQueue::RunOnWorker([&order, &secondPosted] {
        MainQueue::Post([&order] { order.emplace_back("second"); });
        secondPosted.set_value();
    });
    MainQueue::Post([&order] { order.emplace_back("main"); });
    platform->WaitUntilIdle();
    for (const auto& work : platform->Poll(FRAME)) work();
    EXPECT_THAT(order, ElementsAre("first", "second", "main"));
}

}  // namespace
