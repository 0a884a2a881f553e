#include "services/google_sign_in.h"

#include <gtest/gtest.h>

#include "platform/phone/stand_ins.h"
#include "services/log_event_service.h"
#include "services/online_fixture.h"
#include "support/scripted_server.h"
#include "ui_fixture.h"

namespace {

class GoogleSignInTest : public UiTest {
protected:
    GoogleSignInTest() {
        Build("- {name: sign-in, GoogleSignIn: {}}");
        GoogleSignIn::Instance->Initialize();
        // The second call must change nothing: a doubled registration could deliver a result twice
        // and break the exact answer lists below.
        GoogleSignIn::Instance->Initialize();  // Once per run.
    }

    // Answers in order of arrival; an empty optional stands for a failed sign-in.
    std::vector<std::optional<std::string>> answers;
};

TEST_F(GoogleSignInTest, TheTokenReachesTheLastCallerOnTheMainThreadAndAFailureReachesItAsNothing) {
    StandIns::SetSignInToken("token-1");
    // This callback records a fixed word instead of its token, so a call to it would show up in
    // the final comparison.
    GoogleSignIn::Instance->SignIn([this](const std::optional<std::string>&) { answers.push_back("first"); });
    GoogleSignIn::Instance->SignIn([this](const std::optional<std::string>& token) { answers.push_back(token); });
    EXPECT_TRUE(answers.empty());  // The plug-in answers from a thread of its own.
    Step(2);
    StandIns::SetSignInToken(std::nullopt);
    GoogleSignIn::Instance->SignIn([this](const std::optional<std::string>& token) { answers.push_back(token); });
    Step(2);
    // Each result the plug-in reports goes to the callback stored last; the first caller never hears back.
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"token-1", "token-1", std::nullopt}));
}

class GoogleSignInLogTest : public OnlineTest {
protected:
    ScriptedServer collector;
};

TEST_F(GoogleSignInLogTest, AFailedSignInIsLoggedWithItsCodeAndASuccessIsNot) {
    collector.On("/log_event", ScriptedServer::Reply{});
    // The log service must point at the collector before the first sign-in, or the failure would
    // have nowhere to be posted.
    LogEventService::Instance->Init(true, {collector.Url()}, 1024, 0.3f);
    Build("- {name: sign-in, GoogleSignIn: {}}");
    GoogleSignIn::Instance->Initialize();
    std::vector<std::optional<std::string>> answers;
    const auto answer = [&answers](const std::optional<std::string>& token) { answers.push_back(token); };
    // The success comes first and the failure second, so the log has the chance to record both.
    for (const std::optional<std::string>& token :
         {std::optional<std::string>("token-1"), std::optional<std::string>()}) {
        StandIns::SetSignInToken(token);
        GoogleSignIn::Instance->SignIn(answer);
        StepSeconds(1.2f);  // The log sends at most once a second.
    }
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"token-1", std::nullopt}));
    std::string posted;
    // The bodies are joined because the checks concern what was posted overall, not how events
    // were divided among requests.
    for (const ScriptedServer::Request& post : collector.Requests("/log_event")) posted += post.body;
    // The stand-in plug-in reports a cancelled sign-in with code 2.
    EXPECT_NE(posted.find(R"("event":"google_signin_error")"), std::string::npos) << posted;
    EXPECT_NE(posted.find(R"("code":"2")"), std::string::npos) << posted;
    EXPECT_EQ(posted.find("token-1"), std::string::npos) << "the token never reaches the log";
}

}  // namespace
