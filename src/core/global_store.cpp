/*
 * Keeps the state that outlives a scene: puzzle settings, two timers and a short scene history.
 * Settings are loaded once when the instance is set, and each setter changes the field and its
 * stored preference together, so the two stay in step. The ad-removal timer is an end time on the
 * wall clock, while the bonus timer is a remainder that Update counts down, so the first runs on
 * while the game is closed and the second stands still.
 */
#include "core/global_store.h"

#include <cmath>

#include "core/prefs_ext.h"
#include "engine/frame_time.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/wall_clock.h"

namespace {

constexpr int MAX_HISTORY = 5;
constexpr float EXTRA_BONUS_SAVE_SECONDS = 5;
constexpr const char* EXTRA_BONUS_KEY = "extra-bonus-timer";
constexpr float TALL_SCREEN_RATIO = 0.5625f;  // 9:16; a narrower screen has room for a second tray row.

}  // namespace

// The keys have the form of shardNumLevelDesc. They sort as text, so iteration meets "10x10"
// before "4x4"; std::less<> allows lookup by string_view without building a string.
const std::map<std::string, int, std::less<>> GlobalStore::MapAwardLevel{
    {"4x4", 10},   {"5x5", 15},   {"6x6", 20},   {"7x7", 25},   {"8x8", 30},   {"9x9", 35},
    {"10x10", 40}, {"11x11", 45}, {"12x12", 50}, {"14x14", 55}, {"16x16", 60}, {"17x17", 65},
    {"18x18", 70}, {"20x20", 75}, {"26x26", 80}, {"30x30", 85},
};

void GlobalStore::Describe(Schema<GlobalStore>& schema) {
    schema.Optional("templateCoinRotateFly", &GlobalStore::templateCoinRotateFly);
    schema.Optional("templateCoinNumFly", &GlobalStore::templateCoinNumFly);
}

void GlobalStore::OnBecomeInstance() {
    LoadPuzzleSettings();
}

void GlobalStore::LoadPuzzleSettings() {
    allowRotate = PrefsExt::GetBool("Rotate", false);
    pictureOff = PrefsExt::GetBool("PictureOff", false);
    // -1 stands for no old value. An index such as 2 becomes "10x10", and 5 or more falls back to
    // "4x4"; writing -1 back makes the conversion happen once, after which the text key is used.
    const int legacyLevel = PrefsStore::GetInt("ShardNumLevel", -1);
    if (legacyLevel < 0) {
        shardNumLevelDesc = PrefsStore::GetString("ShardNumLevelDesc", "4x4");
    } else {
        // Older versions stored an index into five sizes.
        static constexpr std::array<const char*, 5> LEGACY{"4x4", "6x6", "10x10", "14x14", "18x18"};
        PrefsStore::SetInt("ShardNumLevel", -1);
        shardNumLevelDesc = legacyLevel < static_cast<int>(LEGACY.size()) ? LEGACY[legacyLevel] : "4x4";
        PrefsStore::SetString("ShardNumLevelDesc", shardNumLevelDesc);
    }
    shardShape = PrefsStore::GetInt("ShardShape", 0);
    hintLevel = PrefsStore::GetFloat("HintLevel", 0.15f);
    candidateRowCount = PrefsStore::GetInt("CandidateRowCount", -1);
    // Chosen from the screen when nothing is stored: 1080 by 2400 gives 0.45 and two rows, 1080 by
    // 1920 gives exactly 0.5625 and one. The result is not stored, so it is worked out anew at
    // each load until the player chooses.
    if (candidateRowCount < 0) {
        const PixelSize screen = Device::ScreenSize();
        candidateRowCount =
            static_cast<float>(screen.width) / static_cast<float>(screen.height) < TALL_SCREEN_RATIO ? 2 : 1;
    }
    magnetic = PrefsStore::GetFloat("Magnetic", 0.25f);
    saturation = PrefsStore::GetFloat("Saturation", 1);
    brightness = PrefsStore::GetFloat("Brightness", 1);
    contrast = PrefsStore::GetFloat("Contrast", 1);
    candidateShardSizeLevel = PrefsStore::GetInt("CandidateShardSizeLevel", 0);
}

// Text that cannot be read is logged, and ShareCount keeps its former value.
void GlobalStore::SetShareInfo(std::string_view info) {
    try {
        ShareCount = JsonValue::Parse(info)["count"].AsInt();
    } catch (const JsonError& error) {
        Log::Error("share info: {}", error.what());
    }
}

// Gives the seconds left, such as 1.5 for 1500 ms, or -1 once the end time is reached.
float GlobalStore::TempRemoveAdsTimer() const {
    const std::int64_t now = WallClock::UnixMilliseconds();
    if (now >= tempRemoveAdsExpire) return -1;
    return static_cast<float>(tempRemoveAdsExpire - now) / 1000;
}

void GlobalStore::SetTempRemoveAdsTimer(int seconds) {
    // Widened before multiplying, since an int would overflow from 2,147,484 seconds on.
    tempRemoveAdsExpire = WallClock::UnixMilliseconds() + std::int64_t{seconds} * 1000;
}

int GlobalStore::ExtraBonusTimer() const {
    // Rounds down, so 59.9 shows as 59, and a timer that ended slightly below zero gives -1, not
    // 0.
    return static_cast<int>(std::floor(extraBonusTimer));
}

// A stored value is taken even if it has run out, so a finished countdown is still finished after
// a restart.
void GlobalStore::InitExtraBonusTimer() {
    if (PrefsStore::HasKey(EXTRA_BONUS_KEY)) {
        extraBonusTimer = PrefsStore::GetFloat(EXTRA_BONUS_KEY, -1);
    } else {
        ResetExtraBonusTimer();
    }
}

void GlobalStore::ResetExtraBonusTimer() {
    extraBonusTimer = static_cast<float>(ExtraBonusWaitingTime);
    PrefsStore::SetFloat(EXTRA_BONUS_KEY, extraBonusTimer);
}

void GlobalStore::Update(float seconds) {
    if (extraBonusTimer <= 0) return;
    extraBonusTimer -= seconds;
    // Writes about every five seconds instead of each frame, so the stored value can lag by that
    // much. The second condition stores the end at once, because the early return above stops all
    // later writes.
    if (Time::Now() > lastSaveExtraBonusTimer + EXTRA_BONUS_SAVE_SECONDS || extraBonusTimer <= 0) {
        lastSaveExtraBonusTimer = Time::Now();
        PrefsStore::SetFloat(EXTRA_BONUS_KEY, extraBonusTimer);
    }
}

// Saves on resume as well as on pause. The setters that do not call Save themselves leave it to
// this.
void GlobalStore::OnApplicationPause(bool paused) {
    PrefsStore::Save();
    Log::Debug("save timer {}", paused ? "on pause" : "on resume");
}

void GlobalStore::SetAllowRotate(bool value) {
    allowRotate = value;
    PrefsExt::SetBool("Rotate", value);
}

void GlobalStore::SetPictureOff(bool value) {
    pictureOff = value;
    PrefsExt::SetBool("PictureOff", value);
}

void GlobalStore::SetShardsNumLevelDesc(std::string value) {
    shardNumLevelDesc = std::move(value);
    PrefsStore::SetString("ShardNumLevelDesc", shardNumLevelDesc);
}

void GlobalStore::SetShardShape(int value) {
    shardShape = value;
    PrefsStore::SetInt("ShardShape", value);
}

void GlobalStore::SetHintLevel(float value) {
    hintLevel = value;
    PrefsStore::SetFloat("HintLevel", value);
}

void GlobalStore::SetMagnetic(float value) {
    magnetic = value;
    PrefsStore::SetFloat("Magnetic", value);
}

void GlobalStore::SetSaturation(float value) {
    saturation = value;
    PrefsStore::SetFloat("Saturation", value);
}

void GlobalStore::SetBrightness(float value) {
    brightness = value;
    PrefsStore::SetFloat("Brightness", value);
}

void GlobalStore::SetContrast(float value) {
    contrast = value;
    PrefsStore::SetFloat("Contrast", value);
}

void GlobalStore::SetCandidateRowCount(int value) {
    candidateRowCount = value;
    PrefsStore::SetInt("CandidateRowCount", value);
    PrefsStore::Save();
}

void GlobalStore::SetCandidateShardSizeLevel(int value) {
    candidateShardSizeLevel = value;
    PrefsStore::SetInt("CandidateShardSizeLevel", value);
    PrefsStore::Save();
}

// Keeps the newest five entries: after a sixth push the oldest is gone, and going back ends one
// scene earlier.
void GlobalStore::PushScene(std::string key) {
    navigateStack.push_back(std::move(key));
    while (navigateStack.size() > MAX_HISTORY) navigateStack.erase(navigateStack.begin());
    LogHistory();
}

// The newest entry is moved out before pop_back destroys it. An empty history gives nothing, which
// the caller must handle.
std::optional<std::string> GlobalStore::PopScene() {
    if (navigateStack.empty()) return std::nullopt;
    std::string newest = std::move(navigateStack.back());
    navigateStack.pop_back();
    LogHistory();
    return newest;
}

void GlobalStore::LogHistory() const {
    for (const std::string& key : navigateStack) Log::Warning("->{}", key);
}
