#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/ordered_map.h"
#include "core/save_records.h"
#include "engine/per_run.h"

class JsonValue;
struct ConfigPicture;
struct PackDownloadState;

/// Everything that the player has done and chosen. It is read once at start-up; from then on memory is the truth, and
/// every change rewrites its file at once. The collections are there to be read: only the operations change them.
class SavedGameData {
public:
    using PhotoPlaying = ::PhotoPlaying;
    using PhotoPlayingOffline = ::PhotoPlayingOffline;
    using PackProgress = ::PackProgress;
    using CustomPhoto = ::CustomPhoto;
    using DownloadedPhotoInfo = ::DownloadedPhotoInfo;

    static constexpr int PROGRESS_DONE = -1;
    static constexpr int PROGRESS_UNTOUCH = -2;

    /// The preference that turns from 0 to 1 when the first pack is finished.
    static constexpr const char* FIRST_PACK_DONE_KEY = "FirstPackDone";

    static PerRun<SavedGameData> Instance;

    /// A damaged file costs the part that it held, and nothing else; a damaged entry of a list or map costs that entry
    /// alone.
    void Load();

    // Files in "save_data", by name. A failure is logged and otherwise ignored.

    static void SaveGameState(std::string_view value, std::string_view key);
    static std::optional<std::string> LoadGameState(std::string_view key);
    static void RemoveGameState(std::string_view key);
    static bool IsGameStateExists(std::string_view key);

    /// "<pack>-<photo>", the name of a picture in save files and requests.
    static std::string GetPackPhotoKey(const std::string& packId, const std::string& photoId);

    // The player

    std::string playerId;  ///< Empty until the game server has named one.
    std::string playerName;
    std::string playerAvatar;  ///< "0" to "19".
    Language language = Language::English;

    void SavePlayerId(const std::string& value);
    /// Stores the choice and refreshes every label.
    void SetLanguage(Language lang);

    /// Applies a login or binding reply. Throws `JsonError`, and what was applied by then stays.
    void OnRecvPlayerData(const JsonValue& json);
    /// Merges the game server's finished pictures into the local ones, once per device unless it is forced.
    void CheckProgressSync(bool force);

    /// Hands the reply text, or nothing after a failed transfer, to the merge.
    using ProgressSyncReply = std::function<void(const std::optional<std::string>& reply)>;
    /// Sends the synchronisation request for a player; the game-server client sets it when it starts.
    std::function<void(const std::string& playerId, ProgressSyncReply reply)> sendProgressSync;
    /// The merge of a synchronisation reply: 0, or the negative "ret" of a refusal, or -1 for a reply that is no
    /// reply. It only adds: no finished picture, finished pack or recent pack is ever taken away.
    int onProgressSyncReply(const std::optional<std::string>& reply);

    // Settings, which live in the preferences

    static bool MusicOn();
    static void SetMusicOn(bool on);
    static bool SoundOn();
    static void SetSoundOn(bool on);
    static bool Vibrate();
    static void SetVibrate(bool on);
    static bool Flash();
    static void SetFlash(bool on);
    static int ThemeIdx();
    static void SetThemeIdx(int index);
    static std::string LastPlayPackId();
    static void SetLastPlayPackId(std::string_view packId);

    // Pictures and packs

    OrderedSet donePhotos;  ///< Photo keys.
    OrderedSet donePacks;
    OrderedSet hidePacks;                 ///< Removed from the history.
    OrderedSet paidPacks;                 ///< Not stored: every login tells them anew.
    OrderedMap<OrderedSet> packProgress;  ///< The finished photo ids of each started pack.

    bool IsPhotoDone(const ConfigPicture& cfgPhoto) const;
    bool IsPhotoDone(const std::string& packId, const std::string& photoId) const;
    void OnPhotoDone(const ConfigPicture& cfgPhoto);
    void OnPackDone(const std::string& packId);

    /// The number of finished pictures, `PROGRESS_DONE` or `PROGRESS_UNTOUCH`.
    int GetPackProgress(const std::string& packId) const;
    /// -1 when all are finished, or when the pack's pictures are not loaded.
    int GetFirstUndonePhotoIndex(const std::string& packId) const;
    /// The history: the recent packs under way, then the finished ones.
    std::vector<PackProgress> GetAllPackProgress() const;
    void RemoveProgressPack(const std::string& packId);

    void OnStartPack(const std::string& packId);
    void OnBuyPack(const std::string& packId);
    void AddPaidPack(const std::string& packId);
    bool IsPaid(const std::string& packId) const { return paidPacks.Contains(packId); }

    // Recent packs

    OrderedMap<std::int64_t> mapRecentPacks;   ///< When each was last used.
    std::vector<std::string> listRecentPacks;  ///< The most recent first.

    const std::vector<std::string>& GetRecentPacks() const { return listRecentPacks; }
    void touchPack(const std::string& packId);
    /// Seeds the recent packs, while there are none, from an array of pack ids.
    void SetRecommendPlaces(const JsonValue& packs);

    // Unfinished boards

    std::vector<PhotoPlaying> photosPlaying;  ///< The newest save first.

    void AddPlayingPhoto(const std::string& packId, const std::string& photoId, int width, int height, bool rotate,
                         bool pictureOff);
    void RemovePlayingPhoto(const std::string& packId, const std::string& photoId, int width, int height, bool rotate,
                            bool pictureOff);

    // Custom photos

    std::vector<CustomPhoto> customPhotos;  ///< The newest first.

    const std::vector<CustomPhoto>& GetCustomPhotos() const { return customPhotos; }
    int GetCustomPhotoCount() const { return static_cast<int>(customPhotos.size()); }
    void OnTrimCustomPhotoDone(const std::string& packId, const std::string& photoId);
    /// Deletes its picture too.
    void RemoveCustomPhoto(CustomPhoto info);

    // Packs downloaded for offline play

    OrderedMap<std::vector<DownloadedPhotoInfo>> downloadedPacks;

    /// Where their descriptors lie.
    static std::filesystem::path DownloadedPacksFolder();
    /// Records the pack once none of its pictures is pending.
    void OnPackDownloaded(const std::string& packId, const PackDownloadState& pds);
    void OnDownloadedPacksCleared() { downloadedPacks.Clear(); }
    bool CheckPackDownloaded(const std::string& packId) const { return downloadedPacks.Contains(packId); }
    void RemoveOfflinePack(std::string packId);
    std::vector<PhotoPlayingOffline> GetAllPlayingPhotoOffline() const;

    // The content files of pictures

    OrderedMap<PhotoInfo> photoHashes;  ///< By photo key.

    /// In memory only, until `SavePhotoHashes`.
    void AddPhotoHash(const std::string& packId, const std::string& photoId, const std::string& hash, int size);
    void SavePhotoHashes() const;
    std::optional<PhotoInfo> GetPhotoHash(const std::string& packId, const std::string& photoId) const;
    /// Of the newest unfinished board that has one.
    std::optional<PhotoInfo> GetOnePlayingPhotoHash() const;

private:
    void loadIdentity();
    void loadPlayerId();
    void loadLanguage();
    void setDefaultLanguage();
    static std::string getRandomPlayerName(int sex);
    static std::string getRandomPlayerAvatar(int sex);

    void mergeDonePhoto(const std::string& key);
    void settleMergedPacks();

    static void loadCollection(OrderedSet& collection, std::string_view key);
    static void saveCollection(const OrderedSet& collection, std::string_view key);
    void loadPackProgress();
    void savePackProgress() const;

    void loadRecentPacks();
    void sortRecentPacks();
    void saveRecentPacks() const;

    void loadPlayingPhotos();

    void loadCustomPhotos();
    void addCustomPhoto(const std::string& packId, const std::string& photoId, bool done);
    /// A photo made just now goes before those of the same second; one read from the file keeps its place.
    enum class CustomPhotoTies { Before, After };
    bool insertCustomPhoto(CustomPhoto photo, CustomPhotoTies ties);
    void onCustomPhotoDone(const std::string& packId, const std::string& photoId);
    void saveCustomPhotos() const;

    void loadDownloadedPacks();
    void loadPhotoHashes();

    bool syncOnItsWay = false;  // Not stored, so that a game that dies before the reply asks again.
};
