// The loading overlay: progress, the retry look, a retry each second, and a rejected table that is not read again.
#include "content/loading_mark.h"

#include <gtest/gtest.h>

#include "content/cache_paths.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "services/online_fixture.h"
#include "support/scripted_server.h"

namespace {

class LoadingMarkTest : public OnlineTest {
protected:
    LoadingMarkTest() {
        // The mark begins inactive, as it is shown only while something loads. The nodes in
        // visibleSwitchList are switched the other way: /content hides during the load and returns
        // afterwards.
        Build(R"(
- name: mark
  active: false
  Button: {onClick: LoadingMark::OnClickRetry}
  LoadingMark: {loadingIcon: spinner, textRetry: retry, progressText: percent, visibleSwitchList: [/content]}
  children:
    - {name: spinner}
    - {name: retry, Text: {text: Tap to try again}}
    - {name: percent, Text: {text: ""}}
- {name: content}
)");
        Step();
        // The mark's node is inactive, so the search has to include inactive nodes.
        mark = Scenes::FindAll<LoadingMark>(Search::All)[0];
        Store().DownloadURL = server.Url();
        Store().ConfigVersion = "4";
    }

    bool RetryShown() const { return mark->Node().Find("retry")->ActiveSelf(); }

    ScriptedServer server;
    LoadingMark* mark = nullptr;
};

TEST_F(LoadingMarkTest, RejectedTableIsRemovedFromTheCacheAndAskedForAgainEverySecond) {
    // The name carries the same version as the store, so the first attempt finds this file and
    // asks no server.
    const auto cached = CachePaths::VersionedConfigFile("daily/configs/2026-12.txt", "4");
    Files::Write(cached, "<html>not a table</html>");
    server.On("/daily/configs/2026-12.txt", ScriptedServer::Reply{.body = "$date\n"});
    std::vector<std::string> given;
    mark->OnStartLoading("config", "daily/configs/2026-12.txt", 0,
                         [&](DownloadManager::EventType, const DownloadManager::Result& result) {
                             given.push_back(std::get<DownloadManager::EventResultConfig>(result).data);
                             // The owner's verdict: false rejects the table, which removes the
                             // cached copy and starts the wait for a retry.
                             return given.back().starts_with("$");
                         });
    Step(3);
    EXPECT_FALSE(Scenes::FindActive("content")) << "the owner's nodes wait for the result";
    EXPECT_EQ(given, std::vector<std::string>{"<html>not a table</html>"});
    EXPECT_TRUE(RetryShown());
    EXPECT_FALSE(Files::Exists(cached)) << "the rejected copy goes before the retry";
    // The retry is due after a second: at 0.8 nothing has happened, at 0.8 + 0.4 = 1.2 the second
    // attempt is through.
    StepSeconds(0.8f);
    EXPECT_EQ(given.size(), 1u);
    StepSeconds(0.4f);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1], "$date\n") << "the retry fetches a fresh copy";
    EXPECT_FALSE(RetryShown());
    // Accepting the table does not close the mark; the owner says when it is ready to be seen.
    mark->OnLoadingDone();
    Step();
    EXPECT_TRUE(Scenes::FindActive("content"));
    EXPECT_FALSE(mark->Node().ActiveSelf());
}

TEST_F(LoadingMarkTest, FailedDownloadNeverReachesTheOwnerAndTheMarkTriesAgainUntilItComes) {
    // The replies are given in turn, so the third request is the first to succeed. The picture
    // needs 4 * 4 * 4 = 64 bytes.
    server.OnEach("/photos/aa.jpg",
                  {ScriptedServer::Reply::Status(404), ScriptedServer::Reply::Status(404),
                   ScriptedServer::Reply{.body = EncodePng(Bitmap{4, 4, true, std::vector<std::uint8_t>(64, 1)})}});
    int results = 0;
    mark->OnStartLoading("image", "photos/aa.jpg", 100,
                         [&](DownloadManager::EventType type, const DownloadManager::Result&) {
                             // The owner hears of results only; failures stay with the mark.
                             EXPECT_EQ(type, DownloadManager::ET_RESULT_IMAGE);
                             ++results;
                             return true;
                         });
    Step(3);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(RetryShown());
    // The whole mark acts as the button, so a tap need not wait for the timer.
    EXPECT_TRUE(mark->Node().Get<Button>()->Interactable()) << "the player may retry at once";
    // Long enough for the retries after about one and two seconds, the second of which gets the
    // picture.
    StepSeconds(2.5f);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(server.Requests("/photos/aa.jpg").size(), 3u);
    EXPECT_TRUE(mark->Node().Find("percent")->Get<Text>()->GetText().ends_with("%"))
        << "progress shows as a percentage";
}

TEST_F(LoadingMarkTest, APictureGoesIntoItsImageAndTheMarkMakesWayForTheOwner) {
    server.On("/thumbnails/bb.jpg",
              ScriptedServer::Reply{.body = EncodePng(Bitmap{4, 2, true, std::vector<std::uint8_t>(32, 9)})});
    // The tint stands in for the picture until it arrives; left in place, it would colour the
    // picture as well.
    Image& image = *Build("- {name: picture, Image: {color: \"#E9E1D2\"}}")[0]->Get<Image>();
    int shown = 0;
    // LoadImage handles the result itself: it fills the image, runs the callback once and closes
    // the mark, so no OnLoadingDone call follows here.
    mark->LoadImage(&image, "thumbnails/bb.jpg", 0, [&] { ++shown; });
    Step(5);
    ASSERT_TRUE(image.GetSprite());
    // 4 by 2 is the size of the picture sent, so the sprite was made from the download.
    EXPECT_EQ(image.GetSprite()->Size(), (Vec2{4, 2}));
    EXPECT_EQ(image.GetColor(), WHITE) << "the placeholder's tint goes with it";
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(mark->Node().ActiveSelf());
    EXPECT_TRUE(Scenes::FindActive("content"));
}

}  // namespace
