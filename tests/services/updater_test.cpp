// The background refresh of the cached configuration document and pack table.
#include "content/updater.h"

#include <gtest/gtest.h>

#include "content/cache_paths.h"
#include "platform/files.h"
#include "services/online_fixture.h"
#include "support/scripted_server.h"

namespace {

/// The server exists before the settings that name it are written.
struct WithServer {
    ScriptedServer server;
};

// The order of the bases matters: `WithServer` is constructed first and destroyed last, so the
// server has its port when the `OnlineTest` argument asks for a URL. Swapped, `Url` would be
// called on an object not yet constructed.
class UpdaterTest : public WithServer, public OnlineTest {
protected:
    // The `{0}` is left for the updater to fill in; the tests expect `googleplay` there.
    UpdaterTest() : OnlineTest(R"("VersionBootstrapURL": ")" + server.Url("/boot/s2-version-{0}.json") + R"(", )") {}

    static std::optional<std::string> Cached(const std::string& uri) {
        return Files::ReadIfExists(CachePaths::ConfigFile(uri));
    }
};

TEST_F(UpdaterTest, ThreeSecondsAfterTheTitleShowsTheDocumentAndThenThePackTableAreStored) {
    server.On("/boot/s2-version-googleplay.json", ScriptedServer::Reply{.body = R"({"API": "x"})"});
    server.On("/cdn/config/packs.txt", ScriptedServer::Reply{.body = "$id\n1\n"});
    // The table's relative path is appended to this address: `/cdn/` and `config/packs.txt` make
    // the scripted `/cdn/config/packs.txt`.
    Store().DownloadURL = server.Url("/cdn/");
    Updater::Instance->CheckUpate();
    // The steps of 2.9 s and 0.5 s bracket the delay: nothing may be asked before 2.9 s, and both
    // files must be stored by 3.4 s.
    StepSeconds(2.9f);
    EXPECT_TRUE(server.Requests().empty());
    StepSeconds(0.5f);
    EXPECT_EQ(Cached("s2-version-googleplay.json"), R"({"API": "x"})");
    EXPECT_EQ(Cached("config/packs.txt"), "$id\n1\n");
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].path, "/boot/s2-version-googleplay.json");
}

TEST_F(UpdaterTest, ErrorPageInPlaceOfTheDocumentLeavesTheCachedCopyAndWithoutAnAddressNoTableIsStored) {
    Files::Write(CachePaths::ConfigFile("s2-version-googleplay.json"), R"({"good": 1})");
    // The reply has the default status 200, so only its body shows that it is no configuration
    // document.
    server.On("/boot/s2-version-googleplay.json", ScriptedServer::Reply{.body = "<html>502 Bad Gateway</html>"});
    Updater::Instance->CheckUpate();
    StepSeconds(3.5f);
    EXPECT_EQ(Cached("s2-version-googleplay.json"), R"({"good": 1})");
    EXPECT_FALSE(Cached("config/packs.txt")) << "the content server's address is not known yet";
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
