#include "services/google_sign_in.h"

#include <gtest/gtest.h>

#include "platform/phone/stand_ins.h"
#include "ui_fixture.h"

namespace {

class GoogleSignInTest : public UiTest {
protected:
    GoogleSignInTest() {
        Build("- {name: sign-in, GoogleSignIn: {}}");
        GoogleSignIn::Instance->Initialize();
        GoogleSignIn::Instance->Initialize();  // Once per run.
    }

    std::vector<std::optional<std::string>> answers;
};

TEST_F(GoogleSignInTest, TheTokenReachesTheLastCallerOnTheMainThreadAndAFailureReachesItAsNothing) {
    StandIns::SetSignInToken("token-1");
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

}  // namespace
