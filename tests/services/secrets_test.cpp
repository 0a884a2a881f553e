// The token, the ads key and the sign-in client id and token never reach a log or the analytics file.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/phone/analytics.h"
#include "platform/phone/stand_ins.h"
#include "services/ads_manager.h"
#include "services/google_sign_in.h"
#include "services/online_fixture.h"
#include "services/requesting_layer.h"
#include "support/log_capture.h"
#include "support/scripted_server.h"

namespace {

// `OnlineTest` gets a fragment of settings text, so the ads setting is in place before a test body
// runs.
class SecretsTest : public OnlineTest {
protected:
    SecretsTest() : OnlineTest(R"("AdsFill": "all", )") {}
};

TEST_F(SecretsTest, NoSecretIsWrittenWhateverTheServicesDo) {
    // The capture starts before the services are built, and at its default lowest level, so the
    // lines they log while starting up are searched too.
    LogCapture log;
    Build("- {name: sign-in, GoogleSignIn: {}}");
    Step();
    ScriptedServer server;
    // The failing status drives the ping down its error path, where a careless message could quote
    // the request.
    server.On("/v1/misc/ping", ScriptedServer::Reply::Status(500));
    Store().API = server.Url();

    const std::string signInToken = "id-token-9a9a9a9a9a9a9a9a";
    StandIns::SetSignInToken(signInToken);
    std::optional<std::string> heard;
    GoogleSignIn::Instance->Initialize();  // As the start-up does.
    GoogleSignIn::Instance->SignIn([&](const std::optional<std::string>& token) { heard = token; });
    AdsManager::Instance->Initialize("77");
    RequestingLayer::Instance->RequestNotRetry("v1/misc/ping", {}, [](const std::optional<std::string>&) { return 0; });
    RequestingLayer::Instance->RequestPhotoDoneAward("77", 10, 10, 0);
    StepSeconds(3);
    // These three checks keep the search below from passing for nothing: had sign-in, ads or
    // analytics not run, no secret could have turned up.
    ASSERT_EQ(heard, signInToken) << "the token reached its caller";
    ASSERT_TRUE(AdsManager::Instance->SdkReady());
    ASSERT_FALSE(Analytics::Records().empty()) << "analytics ran";

    std::string written = log.Text();
    for (const JsonValue& record : Analytics::Records()) written += record.ToJson();
    for (const auto& file : Files::List(Files::DataDir())) {
        // The listing may hold folders as well, and only regular files can be read as text.
        if (std::filesystem::is_regular_file(file)) written += Files::Read(file);
    }
    for (const std::string& secret : {std::string(TOKEN), std::string(ADS_KEY), std::string(CLIENT_ID), signInToken}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
