/*
 * Feeds server replies to ServerAnswers::TakeAdFreePeriod and checks in the GlobalStore that ads
 * go off only for a reply with ret 0 and a number of seconds in expire.
 */
#include <gtest/gtest.h>

#include "core/global_store.h"
#include "screens/server_answers.h"
#include "ui/ui_fixture.h"

namespace {

class AdFreeAnswerTest : public UiTest {
protected:
    AdFreeAnswerTest() { Build("- {name: store, GlobalStore: {}}"); }
};

TEST_F(AdFreeAnswerTest, OnlyAGrantWithItsSecondsTurnsTheAdsOff) {
    struct Case {
        const char* reply;
        bool granted;
    };
    for (const Case c : {Case{R"({"ret":0,"expire":600})", true}, Case{R"({"ret":0})", false},
                         Case{R"({"ret":0,"expire":null})", false}, Case{R"({"ret":-1,"expire":600})", false},
                         Case{"<html>busy</html>", false}, Case{R"({"expire":600})", false}}) {
        SCOPED_TRACE(c.reply);
        GlobalStore& store = *GlobalStore::Instance;
        store.tempRemoveAds = true;  // What the last game had.
        // Clears the 600 seconds a granted case leaves behind; with the flag set above, a refused
        // reply must actively switch it off.
        store.SetTempRemoveAdsTimer(0);
        ServerAnswers::TakeAdFreePeriod(c.reply);
        EXPECT_EQ(store.tempRemoveAds, c.granted);
        if (c.granted) {
            EXPECT_NEAR(store.TempRemoveAdsTimer(), 600, 1);
        } else {
            EXPECT_LE(store.TempRemoveAdsTimer(), 0);
        }
    }
}

}  // namespace
