// The content download manager against a scripted content server: the queue, the caches and bad replies.
#include "content/download_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "content/cache_paths.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/prefs_store.h"
#include "services/online_fixture.h"
#include "support/scripted_server.h"

namespace {

using Manager = DownloadManager;

// Makes a real PNG of one even colour, since the manager rejects bodies that are not pictures. 8
// by 8 pixels take 8 * 8 * 4 = 256 bytes before encoding.
std::string Picture(int width = 8, int height = 8) {
    Bitmap bitmap{width, height, true, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
    return EncodePng(bitmap);
}

class DownloadManagerTest : public OnlineTest {
protected:
    DownloadManagerTest() {
        // The addresses have to be in the store before InitDownloadURLIndex runs. With a single
        // gate, a failed transfer has no other address to move to.
        Store().DownloadURLGates = {server.Url()};
        Store().DownloadURL = server.Url();
        // This version comes back in the request as ?ver=12 and in the cached file's name as
        // _ver_12.
        Store().ConfigVersion = "12";
        manager().InitDownloadURLIndex();
    }

    Manager& manager() { return *Manager::Instance; }

    struct Heard {
        Manager::EventType type;
        Manager::Result result;
    };

    /// A listener that the test holds, as a screen would.
    Manager::Listener Listen(std::vector<Heard>& heard) {
        auto listener =
            std::make_shared<Manager::Callback>([&heard](Manager::EventType type, const Manager::Result& result) {
                heard.push_back({type, result});
            });
        // The manager does not keep a listener alive, so without this list it would be gone as
        // soon as the caller dropped the returned pointer.
        listeners.push_back(listener);
        return listener;
    }

    // Leaves out progress, whose number of events depends on timing, and keeps the order of the
    // rest.
    static std::vector<Manager::EventType> Finals(const std::vector<Heard>& heard) {
        std::vector<Manager::EventType> types;
        for (const Heard& event : heard) {
            if (event.type != Manager::ET_PROGRESS) types.push_back(event.type);
        }
        return types;
    }

    ScriptedServer server;
    std::vector<Manager::Listener> listeners;
};

TEST_F(DownloadManagerTest, StartsFourOfTenAtOnceNewestFirstAndNeverMoreThanEight) {
    Http::SetPatience(0.01);
    // The server's handler reads this flag while the test body changes it, hence the atomic.
    std::atomic<bool> held{true};
    server.Otherwise([&held](const ScriptedServer::Request&) {
        return held ? ScriptedServer::Reply::Hang(Picture()) : ScriptedServer::Reply{.body = Picture()};
    });
    std::vector<Heard> heard;
    // While paused, all ten requests gather in the queue. Otherwise the oldest would start at once
    // and the order could not be seen.
    manager().SetPaused(true);
    for (int i = 0; i < 10; ++i) {
        manager().Download("thumbs/" + std::to_string(i) + ".png", 100, "image", Listen(heard), true);
    }
    EXPECT_EQ(manager().RunningCount(), 0);
    manager().SetPaused(false);
    // With 8 slots free, 4 requests start; later, with 4 free, 2 more do.
    EXPECT_EQ(manager().RunningCount(), 4) << "each start takes a slot, so one pass fills half of the free ones";
    Step(2);
    // Transfers run beside the test, so the list is read once all four have reached the server. It
    // goes into a set because their order of arrival is open.
    ASSERT_TRUE(server.AwaitRequests(4));
    std::set<std::string> paths;
    for (const auto& request : server.Requests()) paths.insert(request.path);
    EXPECT_EQ(paths, (std::set<std::string>{"/thumbs/6.png", "/thumbs/7.png", "/thumbs/8.png", "/thumbs/9.png"}))
        << "the newest requests are served first";
    EXPECT_EQ(manager().RunningCount(), 4) << "progress starts nothing more";
    manager().Download("late.png", 100, "image", Listen(heard), true);
    EXPECT_EQ(manager().RunningCount(), 6) << "a new path runs the start rule: two of the four free slots";
    // Cleared before the release, so that requests arriving afterwards are answered straight away
    // instead of hanging too.
    held = false;
    server.Release();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_LE(manager().RunningCount(), DownloadManager::MAX_DOWNLOAD_TASK_COUNT);
    }
    // Ten thumbnails and the late one, each with a single final event.
    EXPECT_EQ(Finals(heard).size(), 11u);
    EXPECT_EQ(manager().RunningCount(), 0);
}

TEST_F(DownloadManagerTest, RequestQueuedBehindFailingTransfersStartsWhenTheyFail) {
    Http::SetPatience(0.01);
    // Each transfer keeps its slot until Release() and then fails.
    server.Otherwise([](const ScriptedServer::Request&) {
        return ScriptedServer::Reply{.status = 500, .delivery = ScriptedServer::Reply::Delivery::Hang};
    });
    server.On("/daily/configs/2026-11.txt", ScriptedServer::Reply{.body = "$date\n2026-11-01\n"});
    std::vector<Heard> failing, table;
    // Here nothing is paused and each call finds its request alone in the queue, so it starts at
    // once and eight calls fill the eight slots.
    for (int i = 0; i < DownloadManager::MAX_DOWNLOAD_TASK_COUNT; ++i) {
        manager().Download("thumbs/" + std::to_string(i) + ".png", 100, "image", Listen(failing), true);
    }
    manager().Download("daily/configs/2026-11.txt", 0, "config", Listen(table), true);
    EXPECT_EQ(manager().QueuedCount(), 1) << "every slot is taken";
    // All eight must be hanging at the server before they are let go together.
    ASSERT_TRUE(server.AwaitRequests(DownloadManager::MAX_DOWNLOAD_TASK_COUNT));
    server.Release();
    // No further Download call is made, so the queued table can start only because the failures
    // free their slots.
    for (int frame = 0; frame < 600 && table.empty(); ++frame) Step();
    EXPECT_EQ(Finals(failing).size(), 8u);
    EXPECT_EQ(Finals(table), std::vector{Manager::ET_RESULT_CONFIG}) << "the failures made room for it";
}

TEST_F(DownloadManagerTest, ConfigIsFetchedOnceLowerCasedAndReadFromItsVersionedCopy) {
    server.On("/config/pack_1.txt", ScriptedServer::Reply{.body = "$id\n1\n"});
    std::vector<Heard> heard;
    // The server is scripted for the lower-case path alone, so the capitals have to be gone before
    // the request is sent.
    manager().Download("Config/Pack_1.txt", 0, "config", Listen(heard), true);
    EXPECT_TRUE(heard.empty()) << "nothing final comes from inside the call";
    Step(3);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/config/pack_1.txt?ver=12");
    // The version is part of the name, so a new version does not find the old copy.
    const auto cached = Files::DataDir() / "cache-config" / "config" / "pack_1.txt_ver_12";
    EXPECT_EQ(Files::Read(cached), "$id\n1\n");

    manager().Download("config/pack_1.txt", 0, "config", Listen(heard), true);
    Step(3);
    EXPECT_EQ(server.Requests().size(), 1u) << "the second request reads the disk";
    ASSERT_EQ(Finals(heard), (std::vector{Manager::ET_RESULT_CONFIG, Manager::ET_RESULT_CONFIG}));
    // The second event is the second result only as long as configs report no progress; on a
    // progress event std::get would throw.
    EXPECT_EQ(std::get<Manager::EventResultConfig>(heard[1].result).data, "$id\n1\n");
}

TEST_F(DownloadManagerTest, PathThatWouldLeaveTheCacheFailsAndTouchesNoFile) {
    std::vector<Heard> heard;
    // One path climbs at once, one first enters a folder, where the first step up only cancels
    // "photos", and one is absolute.
    for (const char* uri : {"../../save_data/player.txt", "photos/../../../escape.jpg", "/etc/passwd"}) {
        for (const char* kind : {"image", "config", "local-config"})
            manager().Download(uri, 0, kind, Listen(heard), true);
        Step(3);
    }
    EXPECT_TRUE(server.Requests().empty());
    // Progress would fail here too: a refused path yields its error and nothing else.
    for (const Heard& event : heard) EXPECT_EQ(event.type, Manager::ET_ERROR);
    // Three paths times three kinds.
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_FALSE(Files::Exists(dataDir.Path() / "escape.jpg"));
}

TEST_F(DownloadManagerTest, ErrorPageSentWithSuccessIsAFailedTransferAndIsNotStored) {
    Store().DownloadURLGates = {server.Url(), server.Url("/second/")};
    // The reply carries a success status, so only its content shows that it is no picture.
    server.On("/photos/ab.jpg", ScriptedServer::Reply{.body = "<html>Service unavailable</html>"});
    server.On("/second/photos/ab.jpg", ScriptedServer::Reply{.body = Picture(16, 8)});
    std::vector<Heard> heard;
    manager().Download("photos/ab.jpg", 2048, "image", Listen(heard), true);
    Step(4);
    // The manager does not try the second address by itself; it reports the error and leaves the
    // repeat to the caller.
    EXPECT_EQ(Finals(heard), (std::vector{Manager::ET_ERROR}));
    EXPECT_FALSE(Files::Exists(CachePaths::ImageFile("photos/ab.jpg")));
    // The failure moves on to the next gate and saves its index, so the same request made again
    // below goes to the second address.
    EXPECT_EQ(Store().DownloadURL, server.Url("/second/"));
    EXPECT_EQ(PrefsStore::GetInt("CurDownloadURLIndex"), 1);

    manager().Download("photos/ab.jpg", 2048, "image", Listen(heard), true);
    Step(4);
    ASSERT_EQ(Finals(heard), (std::vector{Manager::ET_ERROR, Manager::ET_RESULT_IMAGE}));
    const auto& image = std::get<Manager::EventResultImage>(heard.back().result);
    EXPECT_EQ(image.localPath, CachePaths::ImageFile("photos/ab.jpg").string());
    Step();  // The copy is written off the main thread.
    EXPECT_TRUE(Files::Exists(image.localPath));
}

TEST_F(DownloadManagerTest, UnreadableCachedPictureIsRemovedSoThatTheNextRequestFetchesIt) {
    // Puts a damaged file where an earlier download would have left its copy.
    Files::Write(CachePaths::ImageFile("thumbs/1.jpg"), "half a picture");
    server.On("/thumbs/1.jpg", ScriptedServer::Reply{.body = Picture()});
    std::vector<Heard> heard;
    manager().Download("thumbs/1.jpg", 0, "image", Listen(heard), true);
    Step(4);
    EXPECT_EQ(Finals(heard), (std::vector{Manager::ET_ERROR}));
    // The first request trusts the cached file and asks no server. Its failure deletes the file,
    // which sends the second request to the network.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(Files::Exists(CachePaths::ImageFile("thumbs/1.jpg")));

    manager().Download("thumbs/1.jpg", 0, "image", Listen(heard), true);
    Step(4);
    EXPECT_EQ(Finals(heard), (std::vector{Manager::ET_ERROR, Manager::ET_RESULT_IMAGE}));
}

TEST_F(DownloadManagerTest, RefusedCutOffAnd500EndInOneErrorEachAndMoveTheAddressOn) {
    // Three addresses for three kinds of failure: a body cut short, a refused connection, as
    // nothing is expected to listen on port 1, and status 500.
    Store().DownloadURLGates = {server.Url(), "http://127.0.0.1:1/", server.Url("/b/")};
    server.On("/cut.jpg", ScriptedServer::Reply::CutOff(Picture(64, 64)));
    server.On("/b/broken.jpg", ScriptedServer::Reply::Status(500));
    std::vector<Heard> heard;
    manager().Download("cut.jpg", 0, "image", Listen(heard), true);
    // Each failure has to be over before the next request, because that one must use the address
    // it moved to.
    Step(4);
    EXPECT_EQ(Store().DownloadURL, "http://127.0.0.1:1/");
    manager().Download("refused.jpg", 0, "image", Listen(heard), true);
    Step(4);
    EXPECT_EQ(Store().DownloadURL, server.Url("/b/"));
    manager().Download("broken.jpg", 0, "image", Listen(heard), true);
    Step(4);
    EXPECT_EQ(Store().DownloadURL, server.Url()) << "from the last address back to the first";
    EXPECT_EQ(Finals(heard), (std::vector{Manager::ET_ERROR, Manager::ET_ERROR, Manager::ET_ERROR}));
    // The part of cut.jpg that did arrive must not remain as a file.
    EXPECT_TRUE(Files::List(Files::DataDir() / "cache-image").empty());
}

TEST_F(DownloadManagerTest, ProgressStaysWithinZeroAndOneWhateverTheExpectedSize) {
    server.On("/big.png", ScriptedServer::Reply{.body = Picture(256, 256)});
    std::vector<Heard> heard;
    // An expected size of 0 offers nothing to divide by, and the 10 below is far smaller than the
    // picture, so an unclamped fraction would pass 1.
    manager().Download("big.png", 0, "image", Listen(heard), true);
    manager().Download("small.png", 10, "image", Listen(heard), true);
    server.On("/small.png", ScriptedServer::Reply{.body = Picture(256, 256)});
    Step(4);
    int progress = 0;
    for (const Heard& event : heard) {
        if (event.type != Manager::ET_PROGRESS) continue;
        ++progress;
        // The result holds a float for progress events alone, which is why the others are skipped
        // first.
        const float fraction = std::get<float>(event.result);
        EXPECT_GE(fraction, 0);
        EXPECT_LE(fraction, 1);
    }
    EXPECT_GE(progress, 2) << "the first progress comes in the frame that starts the transfer";
}

TEST_F(DownloadManagerTest, FlushWithTransfersInFlightDeliversNothingAndWritesNothing) {
    Http::SetPatience(0.01);
    server.Otherwise([](const ScriptedServer::Request&) { return ScriptedServer::Reply::Hang(Picture()); });
    std::vector<Heard> heard;
    // With the config below these are 13 requests for 8 slots, so the flush meets running
    // transfers as well as queued ones.
    for (int i = 0; i < 12; ++i) manager().Download(std::to_string(i) + ".png", 50, "image", Listen(heard), true);
    manager().Download("table.txt", 0, "config", Listen(heard), true);
    Step(2);
    // Progress heard up to here is allowed; from now on the list has to stay empty.
    heard.clear();
    manager().FlushAll();
    EXPECT_EQ(manager().RunningCount(), 0);
    EXPECT_EQ(manager().QueuedCount(), 0);
    // The held replies are sent after the flush, and the second that follows gives them time to
    // arrive where nobody wants them.
    server.Release();
    StepSeconds(1);
    EXPECT_TRUE(heard.empty());
    // Not even the folders may appear, so a late write of any file would show.
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "cache-image"));
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "cache-config"));
}

TEST_F(DownloadManagerTest, ListenerWhoseOwnerHasGoneIsSkippedAndAThrowingOneStopsNoOther) {
    server.On("/a.png", ScriptedServer::Reply{.body = Picture()});
    std::vector<Heard> heard;
    auto gone = std::make_shared<Manager::Callback>([&](Manager::EventType type, const Manager::Result&) {
        // Progress is let through, as it may come before the owner lets go.
        if (type != Manager::ET_PROGRESS) ADD_FAILURE() << "a listener whose owner let go was called";
    });
    auto throwing = std::make_shared<Manager::Callback>([](Manager::EventType type, const Manager::Result&) {
        if (type != Manager::ET_PROGRESS) throw std::runtime_error("listener failed");
    });
    manager().Download("a.png", 0, "image", gone, true);
    // Asked for before the listener that is checked, so an exception that got out would keep the
    // result from it.
    manager().Download("a.png", 0, "image", throwing, true);
    manager().Download("a.png", 0, "image", Listen(heard), true);
    // This was the last owner; the request itself goes on for the other two listeners.
    gone.reset();
    Step(4);
    EXPECT_EQ(Finals(heard), (std::vector{Manager::ET_RESULT_IMAGE}));
}

TEST_F(DownloadManagerTest, LocalKindsReadTheCacheElseThePackageAndNeverTheNetwork) {
    std::vector<Heard> heard;
    // Three sources in turn: this file comes from the package, the next from the cache, and the
    // third exists in neither and ends in an error.
    manager().Download("stamps/configs/level_v2.txt", 0, "local-config", Listen(heard), true);
    Files::Write(CachePaths::ConfigFile("s2-version-googleplay.json"), R"({"cached":1})");
    manager().Download("s2-version-googleplay.json", 0, "local-version", Listen(heard), true);
    manager().Download("nowhere.txt", 0, "local-config", Listen(heard), true);
    Step(4);
    EXPECT_TRUE(server.Requests().empty());
    ASSERT_EQ(Finals(heard).size(), 3u);
    // Counted by type, so that the test does not depend on the order in which the kinds finish.
    std::map<Manager::EventType, int> kinds;
    for (const Heard& event : heard) ++kinds[event.type];
    EXPECT_EQ(kinds[Manager::ET_RESULT_CONFIG], 1);
    EXPECT_EQ(kinds[Manager::ET_RESULT_VERSION], 1);
    EXPECT_EQ(kinds[Manager::ET_ERROR], 1);
    for (const Heard& event : heard) {
        if (event.type == Manager::ET_RESULT_VERSION) {
            EXPECT_EQ(std::get<Manager::EventResultVersion>(event.result).data, R"({"cached":1})");
        }
    }
}

}  // namespace
