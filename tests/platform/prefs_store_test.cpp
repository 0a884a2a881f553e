/*
 * Drives the static PrefsStore through a running Platform and checks the outcome through the
 * store's getters and through the JSON in prefs.json. StoredInt reads the file itself, which tells
 * a written value from one merely held in memory. Restart puts a new platform over the same data
 * directory, so what the getters return afterwards has come from disk. Time passes as the argument
 * of Poll instead of by sleeping.
 */
#include "platform/prefs_store.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/json.h"
#include "support/log_capture.h"
#include "support/platform_fixture.h"

using ::testing::HasSubstr;

namespace {

class PrefsStoreTest : public PlatformTest {
protected:
    static constexpr double FRAME = 1.0 / 60;

    /// What the disk holds for `key`; nothing while the file or the key is absent.
    std::optional<int> StoredInt(std::string_view key) const {
        const std::optional<std::string> text = Files::ReadIfExists(dataDir.Path() / "prefs.json");
        if (!text) return std::nullopt;
        const JsonValue stored = JsonValue::Parse(*text);
        const JsonValue* value = stored.Find(key);
        return value ? std::optional(value->AsInt()) : std::nullopt;
    }

    void Restart() {
        // The old platform has to end first: the assignment below would build the new one while
        // the old was still alive.
        platform.reset();
        PlatformOptions options;
        options.dataDir = dataDir.Path();
        options.unattended = true;
        platform = std::make_unique<Platform>(options);
    }
};

TEST_F(PrefsStoreTest, ValuesOutliveTheRunAndReadAsTheFallbackUnderAnotherType) {
    PrefsStore::SetInt("coins", 120);
    PrefsStore::SetFloat("volume", 0.3f);
    PrefsStore::SetString("name", "Ada");
    PrefsStore::SetString("gone", "soon");
    PrefsStore::DeleteKey("gone");
    Restart();

    EXPECT_EQ(PrefsStore::GetInt("coins"), 120);
    EXPECT_EQ(PrefsStore::GetFloat("volume"), 0.3f);
    EXPECT_EQ(PrefsStore::GetString("name"), "Ada");
    EXPECT_FALSE(PrefsStore::HasKey("gone"));
    EXPECT_EQ(PrefsStore::GetInt("name", -1), -1);
    EXPECT_EQ(PrefsStore::GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(PrefsStore::GetString("coins", "none"), "none");
    EXPECT_EQ(PrefsStore::GetInt("absent", 9), 9);
}

TEST_F(PrefsStoreTest, AChangeReachesTheDiskWithinASecondEvenWhileChangesGoOn) {
    double seconds = 0;
    std::optional<double> lastWritten;  // When the value that the disk holds was set.
    for (int frame = 0; frame < 180; ++frame) {
        PrefsStore::SetInt("frame", frame);
        // Taken before the clock advances, so even a value written in this very frame counts as
        // 1/60 s old, which is why the limit below is a second plus FRAME.
        const double setAt = seconds;
        platform->Poll(FRAME);
        seconds += FRAME;
        if (StoredInt("frame") == frame) lastWritten = setAt;
        // A store that put off its write at each change would fail here once a second had passed,
        // since every frame sets a new value.
        ASSERT_TRUE(lastWritten || seconds < 1) << seconds;
        if (lastWritten) {
            ASSERT_LE(seconds - *lastWritten, 1.0 + FRAME) << frame;
        }
    }
    EXPECT_TRUE(lastWritten);
}

TEST_F(PrefsStoreTest, SaveAndPauseWriteAtOnce) {
    PrefsStore::SetInt("saved", 1);
    PrefsStore::Save();
    EXPECT_EQ(StoredInt("saved"), 1);

    PrefsStore::SetInt("paused", 2);
    platform->SetPaused(true);
    EXPECT_EQ(StoredInt("paused"), 2);
    platform->SetPaused(false);

    PrefsStore::SetInt("ended", 3);
    // Ending the platform must write too, as neither Save nor Poll comes between the change and
    // the read.
    platform.reset();
    EXPECT_EQ(StoredInt("ended"), 3);
}

TEST_F(PrefsStoreTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    const LogCapture log(Log::Level::Error);
    {
        const Files::FaultInjector fullDisk([](Files::Operation operation, const Files::Path&) {
            return operation == Files::Operation::Write ? std::optional(std::errc::no_space_on_device) : std::nullopt;
        });
        PrefsStore::SetInt("coins", 5);
        PrefsStore::Save();
        // Save and these three polls let the write fail repeatedly, yet only one line may be
        // logged.
        for (int second = 0; second < 3; ++second) platform->Poll(1);
        EXPECT_EQ(StoredInt("coins"), std::nullopt);
    }
    EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1) << log.Text();
    EXPECT_THAT(log.Text(), HasSubstr("prefs.json"));
    platform->Poll(1);
    EXPECT_EQ(StoredInt("coins"), 5);
}

TEST_F(PrefsStoreTest, DamagedPreferencesStartAfreshWithALine) {
    platform.reset();
    Files::Write(dataDir.Path() / "prefs.json", "{\"coins\": 1");
    const LogCapture log(Log::Level::Error);
    Restart();
    EXPECT_FALSE(PrefsStore::HasKey("coins"));
    EXPECT_THAT(log.Text(), HasSubstr("damaged"));
}

}  // namespace
