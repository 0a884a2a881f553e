// The offline pack downloader against a scripted content and game server.
#include "content/pack_downloader.h"

#include <gtest/gtest.h>

#include "content/cache_paths.h"
#include "content/config_picture.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "services/online_fixture.h"
#include "support/scripted_server.h"

namespace {

// Lets the pack downloader work against one scripted server that plays the game server as well as
// two content addresses, /cdn/ and /cdn2/. DownloadPack first asks for the pack's list, then the
// thumbnail and photo of each listed picture are fetched into the image cache unless they are
// there, and at the end the saved game records the pack. A test sets the list with Answer, steps
// the clock and looks at the paths fetched, the cache and the progress told to the screen. The
// content has to be a real JPEG, because a body that is no image is not stored.
std::string Jpeg() {
    return EncodeJpeg(Bitmap{8, 8, true, std::vector<std::uint8_t>(8 * 8 * 4, 90)}, 75);
}

/// Stands for the pack screen: it names its pack and counts the progress it is told.
class PackScreen : public Component, public PackDownloadScreen {
public:
    std::string GetPackId() const override { return packId; }
    void OnPackDownloadProgress(const PackDownloadState* state) override {
        // A null state is noted as 0, so the vector has one entry for every call.
        progress.push_back(state ? state->doneTasks.size() : 0);
    }

    std::string packId;
    std::vector<std::size_t> progress;
};

class PackDownloaderTest : public OnlineTest {
protected:
    // The base constructor has already built the services, so the store and the downloader exist
    // here. The current content address is the first of the two gates, which makes /cdn2/ the next
    // one after a failure. The table gives pack 5 the pictures 1 to 3.
    PackDownloaderTest() {
        Store().API = server.Url("/api/");
        Store().DownloadURL = server.Url("/cdn/");
        Store().DownloadURLGates = {server.Url("/cdn/"), server.Url("/cdn2/")};
        ConfigPicture::Load("5",
                            "$id\tthumbnail\tthumbnail_size\tdesc\n1\tthumbs/5-1.jpg\t10\tA\n2\tthumbs/5-2.jpg\t"
                            "10\tB\n3\tthumbs/5-3.jpg\t10\tC\n");
        SceneNode& node = SceneNode::Create("pack-screen", nullptr);
        screen = &node.Add<PackScreen>();
        screen->packId = "5";
        PackDownloader::Instance->SetUI(*screen);
    }

    // `pack` is raw JSON that maps picture ids to a file name and size. A later call takes the
    // place of the earlier answer.
    void Answer(const std::string& pack) {
        server.On("/api/v1/photo/query_pack", ScriptedServer::Reply{.body = R"({"ret":0,"pack":)" + pack + "}"});
    }

    std::vector<std::string> Fetched() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) {
            // The prefix fits both /cdn/ and /cdn2/ and leaves out the calls to the game server.
            if (request.path.starts_with("/cdn")) paths.push_back(request.path);
        }
        return paths;
    }

    ScriptedServer server;
    PackScreen* screen = nullptr;
};

TEST_F(PackDownloaderTest, FetchesThumbnailThenPictureOneFileAtATimeAndRecordsThePack) {
    server.Otherwise([](const ScriptedServer::Request&) { return ScriptedServer::Reply{.body = Jpeg()}; });
    Answer(R"({"1":{"fn":"aa","size":900},"2":{"fn":"bb","size":900},"3":{"fn":"cc","size":900}})");
    PackDownloader::Instance->DownloadPack("5");
    // No frame passes between the two presses, so the second meets a query that is still open and
    // must not send another.
    PackDownloader::Instance->DownloadPack("5");
    StepSeconds(1);
    EXPECT_EQ(server.Requests("/api/v1/photo/query_pack").size(), 1u) << "a press while the list is asked for";
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"/cdn/thumbs/5-1.jpg", "/cdn/photos/aa.jpg", "/cdn/thumbs/5-2.jpg",
                                                   "/cdn/photos/bb.jpg", "/cdn/thumbs/5-3.jpg", "/cdn/photos/cc.jpg"}));
    EXPECT_TRUE(SavedGameData::Instance->CheckPackDownloaded("5"));
    // The downloader's own check is false once the pack is finished, while the saved game's is
    // true; one cannot replace the other.
    EXPECT_FALSE(PackDownloader::Instance->CheckPackDownloaded("5"));
    EXPECT_TRUE(Files::Exists(CachePaths::ImageFile("photos/bb.jpg")));
    // A thumbnail and its photo count as one task, so six files make three.
    EXPECT_EQ(screen->progress.back(), 3u);
}

TEST_F(PackDownloaderTest, ErrorPageIsNotStoredAndTheFileIsTriedAgainFiveSecondsLaterAtTheNextAddress) {
    server.On("/cdn/thumbs/5-1.jpg", ScriptedServer::Reply{.body = "<html>oops</html>"});
    server.Otherwise([](const ScriptedServer::Request&) { return ScriptedServer::Reply{.body = Jpeg()}; });
    Answer(R"({"1":{"fn":"aa","size":900}})");
    PackDownloader::Instance->DownloadPack("5");
    StepSeconds(1);
    EXPECT_FALSE(Files::Exists(CachePaths::ImageFile("thumbs/5-1.jpg")));
    EXPECT_EQ(Store().DownloadURL, server.Url("/cdn2/"));
    // This makes 4.8 s, just short of the five-second wait; the next step passes it.
    StepSeconds(3.8f);
    EXPECT_EQ(Fetched().size(), 1u);
    StepSeconds(1);
    // The photo comes from /cdn2/ as well: the new address stays in use after the retry.
    EXPECT_EQ(Fetched(),
              (std::vector<std::string>{"/cdn/thumbs/5-1.jpg", "/cdn2/thumbs/5-1.jpg", "/cdn2/photos/aa.jpg"}));
    EXPECT_TRUE(SavedGameData::Instance->CheckPackDownloaded("5"));
}

TEST_F(PackDownloaderTest, BadListRegistersNothingAndOffersTheQueryAgain) {
    // A file name that climbs out of the cache, a picture id that pack 5 does not have, and a file
    // name that is a number.
    for (const char* pack : {R"({"1":{"fn":"../../../save_data/x","size":1}})", R"({"9":{"fn":"aa","size":1}})",
                             R"({"1":{"fn":7,"size":1}})"}) {
        Answer(pack);
        PackDownloader::Instance->DownloadPack("5");
        Step(3);
        EXPECT_FALSE(PackDownloader::Instance->CheckPackDownloaded("5")) << pack;
        ASSERT_EQ(Boxes().size(), 1u) << pack;
        // The reply itself said ret 0, so the -1 comes from the client's refusal of the list.
        EXPECT_EQ(BoxText(*Boxes()[0]), "Request server failed\nCODE: -1");
        // Closing the box ends the failed query; otherwise the next list could not be asked for.
        Boxes()[0]->OnClickClose();
        Step();
    }
    EXPECT_TRUE(Fetched().empty());
}

TEST_F(PackDownloaderTest, AFailedQueryWhoseBoxIsClosedCanBeAskedForAgain) {
    server.On("/api/v1/photo/query_pack", ScriptedServer::Reply::Status(503));
    PackDownloader::Instance->DownloadPack("5");
    Step(3);
    ASSERT_EQ(Boxes().size(), 1u);
    // There is no code line here, because the request failed as HTTP and no answer was judged.
    EXPECT_EQ(BoxText(*Boxes()[0]), "Request server failed");
    Boxes()[0]->OnClickClose();
    Step();

    server.Otherwise([](const ScriptedServer::Request&) { return ScriptedServer::Reply{.body = Jpeg()}; });
    Answer(R"({"1":{"fn":"aa","size":900}})");
    PackDownloader::Instance->DownloadPack("5");
    StepSeconds(1);
    // The failed query and the new one. Closing the box has lifted the guard that swallows a press
    // while a query is open.
    EXPECT_EQ(server.Requests("/api/v1/photo/query_pack").size(), 2u);
    EXPECT_EQ(Fetched(), (std::vector<std::string>{"/cdn/thumbs/5-1.jpg", "/cdn/photos/aa.jpg"}));
}

TEST_F(PackDownloaderTest, PackAlreadyCachedIsRecordedWithoutATransfer) {
    for (const char* path : {"thumbs/5-1.jpg", "photos/aa.jpg", "thumbs/5-2.jpg", "photos/bb.jpg"}) {
        Files::Write(CachePaths::ImageFile(path), Jpeg());
    }
    // Picture 3 is not listed, so two pictures complete the pack. "AA" has to find the cached
    // aa.jpg.
    Answer(R"({"1":{"fn":"AA","size":900},"2":{"fn":"bb","size":900}})");
    PackDownloader::Instance->DownloadPack("5");
    Step(3);
    EXPECT_TRUE(Fetched().empty()) << "the cache is looked up under the lower-cased name";
    EXPECT_TRUE(SavedGameData::Instance->CheckPackDownloaded("5"));
    // Cached pictures are reported one by one, just like fetched ones.
    EXPECT_EQ(screen->progress, (std::vector<std::size_t>{1, 2}));
}

}  // namespace
