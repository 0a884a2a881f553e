#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"
#include "core/save_records.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"

class Text;
struct ConfigDaily;
struct ConfigPacks;
struct ConfigPicture;

/// The screens that can be returned to, as the screen history names them.
namespace NavigationKey {
inline constexpr const char* WORLD = "world";
inline constexpr const char* PUZZLE_STORE = "puzzle_store";
inline constexpr const char* NEW_PACKS = "new_packs";
inline constexpr const char* MINE = "mine";
inline constexpr const char* OFFLINE_PACKS = "offline_packs";
inline constexpr const char* PICTURE_SET = "picture_set";
inline constexpr const char* CREATE = "create";
inline constexpr const char* DAILY = "daily";
}  // namespace NavigationKey

/// The blackboard through which the parts of the game hand values to each other. It talks to no server and writes no
/// file; the player's puzzle settings go to the preferences as they change.
class GlobalStore : public Singleton<GlobalStore> {
public:
    /// Where the pictures being browsed or played come from.
    enum PACK_TYPE { PT_NORMAL, PT_CUSTOM, PT_DAILY, PT_PROGRESS, PT_OFFLINE_PROGRESS, PT_OFFLINE_PACK };

    /// The look of a pack on the map and in the lists.
    enum PICTURE_SET_AUTH { PSA_FREE, PSA_PLAYING, PSA_PAY };

    using PhotoInfo = ::PhotoInfo;

    static void Describe(Schema<GlobalStore>& schema);

    // From the configuration document

    std::string DownloadURL;  ///< The content server in use.
    std::vector<std::string> DownloadURLGates;
    std::string API;  ///< The game server in use.
    std::vector<std::string> APIGates;
    std::string BLOCK_API;  ///< The rank-board server.
    std::string GooglePlayURL;
    std::string AppVersion;  ///< The newest there is.
    std::string ConfigVersion;
    int ExtraBonusWaitingTime = 0;  ///< Seconds between free spins.

    // From the login reply

    int ShareAward = 0;
    int ShareAwardDayLimit = 0;
    int ShareCount = 0;  ///< Rewarded today.
    int WatchAdsAward = 1;
    int LoginAward = 0;
    int AwardRotateFactor = 1;
    int AwardPictureOffFactor = 1;
    std::vector<int> ExtraBonusAwards;
    bool ForceSyncProgress = false;

    /// The base coin award by piece-count text.
    static const std::map<std::string, int, std::less<>> MapAwardLevel;

    /// Takes `ShareCount` from a text that holds a JSON object; a bad one changes nothing.
    void SetShareInfo(std::string_view info);

    // The player, as the game server knows them

    int Level = 0;
    int Exp = 0;
    bool HideBannerAds = false;
    std::string Google;  ///< The bound account's id, or empty.
    std::string Facebook;
    std::string Apple;

    int Coin() const { return coin; }
    void SetCoin(int value);
    /// The label shows the balance from now on, for as long as it lives.
    void AddCoinListener(Text& label);

    Ref<SceneNode> CoinAwardFlyTarget;  ///< The current screen's coin counter.
    Ref<SceneNode> templateCoinRotateFly;
    Ref<SceneNode> templateCoinNumFly;

    // The temporary ad-free period

    bool tempRemoveAds = false;  ///< Ads are off for the game being entered.

    bool RemoveAds() const { return tempRemoveAds; }
    /// The seconds left, or -1 when it is over.
    float TempRemoveAdsTimer() const;
    void SetTempRemoveAdsTimer(int seconds);

    // The bonus wheel's countdown, which runs only while the game does

    /// Whole seconds; a free spin is due at 0 or less.
    int ExtraBonusTimer() const;
    void InitExtraBonusTimer();
    void ResetExtraBonusTimer();

    // The puzzle being browsed or played

    PACK_TYPE PackType = PT_NORMAL;
    std::shared_ptr<const ConfigPacks> configPhotoPack;
    std::shared_ptr<const ConfigPicture> configPicture;
    std::shared_ptr<const ConfigDaily> configDaily;
    Date dateMonth = ZERO_DATE;
    int targetPhotoIdx = -1;                            ///< The picture that the setup screen opens on.
    std::map<std::string, PhotoInfo> packPhotoDetails;  ///< By photo id.
    std::vector<DownloadedPhotoInfo> offlinePackPhotos;
    std::vector<CustomPhoto> customPhotos;
    int BoardGridWidth = 6;
    int BoardGridHeight = 6;
    float BoardMaxScale = 2;
    std::string ImageLocalPath;
    SpritePtr picture;
    SpritePtr stamp;
    SpritePtr gridMask;
    bool LockScreen = false;  ///< The board can be neither panned nor zoomed.
    bool GamePlaying = false;

    bool IsOfflineMode() const { return PackType == PT_OFFLINE_PROGRESS || PackType == PT_OFFLINE_PACK; }

    // The player's puzzle settings

    bool AllowRotate() const { return allowRotate; }
    void SetAllowRotate(bool value);
    bool PictureOff() const { return pictureOff; }
    void SetPictureOff(bool value);
    /// A piece-count text, such as "6x6".
    const std::string& ShardsNumLevelDesc() const { return shardNumLevelDesc; }
    void SetShardsNumLevelDesc(std::string value);
    int ShardShape() const { return shardShape; }
    void SetShardShape(int value);
    float HintLevel() const { return hintLevel; }
    void SetHintLevel(float value);
    float Magnetic() const { return magnetic; }
    void SetMagnetic(float value);
    float Saturation() const { return saturation; }
    void SetSaturation(float value);
    float Brightness() const { return brightness; }
    void SetBrightness(float value);
    float Contrast() const { return contrast; }
    void SetContrast(float value);
    int CandidateRowCount() const { return candidateRowCount; }
    void SetCandidateRowCount(int value);
    int CandidateShardSizeLevel() const { return candidateShardSizeLevel; }
    void SetCandidateShardSizeLevel(int value);

    // Screens

    /// The history keeps the last five `NavigationKey`s.
    void PushScene(std::string key);
    std::optional<std::string> PopScene();

    int puzzleStoreCurrentTabIndex = -1;
    std::string BlockPuzzleGameMode = "classic";
    bool AllowDebug = false;
    bool Debug = false;

private:
    void OnBecomeInstance() override;
    void Update(float seconds) override;
    void OnApplicationPause(bool paused) override;

    void LoadPuzzleSettings();
    void LogHistory() const;

    int coin = 0;
    std::map<int, Ref<Text>> coinListener;   // By the id of the label's node.
    std::vector<std::string> navigateStack;  // The oldest first.
    std::int64_t tempRemoveAdsExpire = 0;    // Milliseconds since 1970.
    float extraBonusTimer = -1;
    float lastSaveExtraBonusTimer = 0;

    bool allowRotate = false;
    bool pictureOff = false;
    std::string shardNumLevelDesc = "4x4";
    int shardShape = 0;
    float hintLevel = 0.15f;
    float magnetic = 0.25f;
    float saturation = 1;
    float brightness = 1;
    float contrast = 1;
    int candidateRowCount = 1;
    int candidateShardSizeLevel = 0;
};
