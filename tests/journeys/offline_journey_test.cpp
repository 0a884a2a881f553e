// Offline play by touch: a pack downloaded while the back end answers is solved after a restart without it, and the
// game sends nothing on the way.

#include <httplib.h>
#include <sys/socket.h>

#include <mutex>
#include <stdexcept>
#include <thread>

#include "content/config_packs.h"
#include "content/updater.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "menu_journey.h"

namespace {

/// Stands at the back end's address once it has gone and counts whatever reaches it.
class Listener {
public:
    explicit Listener(int port) {
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            ++heard;
            paths += request.path + " ";
            response.status = 503;
            return httplib::Server::HandlerResponse::Handled;
        });
        // As the back end does, so that its connections still closing do not hold the port.
        server.set_socket_options([](int socket) {
            int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        if (!server.bind_to_port("127.0.0.1", port)) throw std::runtime_error("the back end's port is taken");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Listener() {
        server.stop();
        thread.join();
    }

    int Heard() {
        const std::lock_guard lock(mutex);
        return heard;
    }
    std::string Paths() {
        const std::lock_guard lock(mutex);
        return paths;
    }
    void Forget() {
        const std::lock_guard lock(mutex);
        heard = 0;
        paths.clear();
    }

private:
    std::mutex mutex;
    int heard = 0;
    std::string paths;
    httplib::Server server;
    std::thread thread;
};

using OfflineJourney = MenuJourney;

TEST_F(OfflineJourney, ADownloadedPackIsSolvedAfterARestartWithNoRequestSent) {
    const std::string pack = DownloadFirstPack();
    ASSERT_TRUE(SavedGameData::Instance->CheckPackDownloaded(pack));

    const int port = server->Port();
    server->Stop();
    Listener listener(port);
    Run();
    // The title refreshes its cached tables in the background a few seconds after it shows, whichever way the player
    // goes on; offline play itself must send nothing.
    StepUntil([] { return false; }, static_cast<int>((Updater::START_DELAY_SECONDS + 1) * 60));
    EXPECT_LE(listener.Heard(), 2) << listener.Paths();
    listener.Forget();
    Tap("offline");
    WaitForScene("OfflinePacks");
    Tap("pack");
    StepUntil([] { return Scenes::CurrentName() != "OfflinePacks"; });
    if (Scenes::CurrentName() == "PictureSet") Tap("play");
    WaitForScene("LevelSelect");
    EXPECT_EQ(GlobalStore::Instance->configPhotoPack->packId, pack);
    Tap("play");
    WaitForScene("Game");
    ASSERT_TRUE(StepUntil([this] { return Game().Model().Count() > 0; }));
    EXPECT_TRUE(GlobalStore::Instance->IsOfflineMode());
    SolveBoard();
    EXPECT_TRUE(Game().PhotoDone());
    driver->Step(240);
    driver.reset();
    EXPECT_EQ(listener.Heard(), 0) << listener.Paths();
}

}  // namespace
