/*
 * Loads the player's saved state into memory and writes parts of it back. Small values such as the
 * sound switches live in the preferences, while collections, progress and the language are files
 * in one save folder, reached through the GameState functions. Those log file errors instead of
 * throwing them, and Load isolates its steps, so damaged data costs as little as possible.
 * Unfinished boards have no index: they are found by their file names in the same folder.
 */
#include "core/saved_game_data.h"

#include <fmt/core.h>
#include <algorithm>
#include <unordered_set>

#include "core/const.h"
#include "core/prefs_ext.h"
#include "core/strings.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/wall_clock.h"
#include "services/analytics_service.h"

PerRun<SavedGameData> SavedGameData::Instance;

namespace {

constexpr const char* PLAYER_NAME_KEY = "player-name";
constexpr const char* PLAYER_AVATAR_KEY = "player-avatar";
// Pack id, photo id, width, height, rotate and pictureOff, joined by hyphens.
constexpr std::size_t BOARD_NAME_PARTS = 6;

Files::Path SaveFolder() {
    return Files::DataDir() / "save_data";
}

/// A stored JSON document, or `whenAbsent` for a file that is not there. Zero bytes read as `whenAbsent` too, so that
/// an emptied map loads as an empty one.
JsonValue LoadJson(std::string_view key, std::string_view whenAbsent) {
    const std::optional<std::string> text = SavedGameData::LoadGameState(key);
    // The fallback must be valid JSON of the shape that the caller walks through: "[]" for a list,
    // "{}" for a map.
    return JsonValue::Parse(text && !text->empty() ? std::string_view(*text) : whenAbsent);
}

/// Runs one step of the load; a failure ends that step alone.
template <class Step>
void Guarded(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

/// Reads each entry of a stored list or map. An entry that cannot be read is logged and skipped, and every other one
/// is kept: the next save writes back what memory holds, so a damaged entry must not cost the entries after it.
template <class Entries, class Read>
void ReadEachEntry(const Entries& entries, std::string_view key, Read read) {
    for (const auto& entry : entries) {
        try {
            // Only a JsonError is confined to its entry; any other exception leaves the loop and
            // ends the whole load step.
            read(entry);
        } catch (const JsonError& error) {
            Log::Error("an entry of {} is skipped. {}", key, error.what());
        }
    }
}

// Accepts exactly "True" and "False". Anything else, "true" or "1" included, returns false and
// leaves the value as it was.
bool ParseBoolName(const std::string& text, bool& value) {
    if (text == "True" || text == "False") {
        value = text == "True";
        return true;
    }
    return false;
}

}  // namespace

// A failed write is only logged, so the caller cannot tell that the value was not stored.
void SavedGameData::SaveGameState(std::string_view value, std::string_view key) {
    // Join runs inside the try block because it can throw as well. Until it returns, this plain
    // path serves the log message.
    Files::Path path = SaveFolder() / std::string(key);
    try {
        path = Files::Join(SaveFolder(), key);
        Files::Write(path, value);
    } catch (const FileError& error) {
        Log::Error("save game state to {} failed. {}", path.string(), error.what());
    }
}

// A file that cannot be read gives no value, just like an absent one, so callers fall back to
// their defaults in both cases.
std::optional<std::string> SavedGameData::LoadGameState(std::string_view key) {
    Files::Path path = SaveFolder() / std::string(key);
    try {
        path = Files::Join(SaveFolder(), key);
        return Files::ReadIfExists(path);
    } catch (const FileError& error) {
        Log::Error("load game state from {} failed. {}", path.string(), error.what());
        return std::nullopt;
    }
}

void SavedGameData::RemoveGameState(std::string_view key) {
    Files::Path path = SaveFolder() / std::string(key);
    try {
        path = Files::Join(SaveFolder(), key);
        Files::Remove(path);
    } catch (const FileError& error) {
        Log::Error("remove game state {} failed. {}", path.string(), error.what());
    }
}

bool SavedGameData::IsGameStateExists(std::string_view key) {
    try {
        return Files::Exists(Files::Join(SaveFolder(), key));
    } catch (const FileError&) {
        // A key that Join rejects counts as a state that does not exist.
        return false;
    }
}

// Keys the photo hashes, and tells loadPlayingPhotos which pictures already have a board. Pack "a"
// and photo "12" give "a-12".
std::string SavedGameData::GetPackPhotoKey(const std::string& packId, const std::string& photoId) {
    return packId + "-" + photoId;
}

// Steps without Guarded either catch file errors themselves or, like loadIdentity, use only
// preferences and random draws. Call it once per object: photosPlaying is appended to without
// being emptied, so a second call would list its boards twice.
void SavedGameData::Load() {
    loadIdentity();
    Guarded([this] { loadPlayerId(); });
    Guarded([this] { loadCollection(donePhotos, "done-photos.txt"); });
    Guarded([this] { loadCollection(hidePacks, "hide-packs.txt"); });
    Guarded([this] { loadCollection(donePacks, "done-packs.txt"); });
    Guarded([this] { loadPackProgress(); });
    Guarded([this] { loadCustomPhotos(); });
    Guarded([this] { loadRecentPacks(); });
    loadLanguage();
    Guarded([this] { loadPhotoHashes(); });
    loadPlayingPhotos();
    loadDownloadedPacks();
}

void SavedGameData::loadIdentity() {
    // One draw serves both, so that a new player's name and avatar agree.
    const int sex = Random::Range(0, 2);
    playerName = PrefsStore::GetString(PLAYER_NAME_KEY, "");
    // An empty stored name counts as none. The drawn one is stored at once, so the player keeps it
    // in later runs.
    if (playerName.empty()) {
        playerName = getRandomPlayerName(sex);
        PrefsStore::SetString(PLAYER_NAME_KEY, playerName);
    }
    playerAvatar = PrefsStore::GetString(PLAYER_AVATAR_KEY, "");
    if (playerAvatar.empty()) {
        playerAvatar = getRandomPlayerAvatar(sex);
        PrefsStore::SetString(PLAYER_AVATAR_KEY, playerAvatar);
    }
}

void SavedGameData::loadPlayerId() {
    playerId.clear();
    playerId = LoadGameState("player.txt").value_or("");
}

void SavedGameData::loadCollection(OrderedSet& collection, std::string_view key) {
    const JsonValue items = LoadJson(key, "[]");
    // The set drops duplicates and keeps the order of the file, which is the order in which the
    // items were added.
    ReadEachEntry(items.Items(), key, [&collection](const JsonValue& item) { collection.Add(item.AsString()); });
}

void SavedGameData::saveCollection(const OrderedSet& collection, std::string_view key) {
    SaveGameState(JsonValue::ArrayOf(collection).ToJson(), key);
}

void SavedGameData::loadPackProgress() {
    constexpr std::string_view key = "pack-progress.txt";
    const JsonValue packs = LoadJson(key, "{}");
    ReadEachEntry(packs.Members(), key, [this, key](const JsonValue::Member& pack) {
        OrderedSet photoIds;
        // The inner call skips bad photo ids one at a time, so one of them costs neither the pack
        // nor its other photos.
        ReadEachEntry(pack.second.Items(), key,
                      [&photoIds](const JsonValue& photo) { photoIds.Add(photo.AsString()); });
        packProgress[pack.first] = std::move(photoIds);
    });
}

void SavedGameData::loadCustomPhotos() {
    constexpr std::string_view key = "custom-photos.txt";
    const JsonValue entries = LoadJson(key, "[]");
    // A custom puzzle exists nowhere else: the file is written once, after the last entry, so that none is lost on
    // the way.
    bool restored = false;
    ReadEachEntry(entries.Items(), key, [this, &restored](const JsonValue& entry) {
        CustomPhoto photo;
        photo.packId = entry["packId"].AsString();
        photo.photoId = entry["photoId"].AsString();
        photo.done = entry["done"].AsBool();
        const JsonValue* timestamp = entry.Find("timestamp");
        // An entry without a time is dated to this load, and the save below makes that date
        // permanent.
        photo.timestamp = timestamp ? timestamp->AsInt64() : WallClock::UnixSeconds();
        // The insertion must stand left of the "or": the other way round, the first success would
        // short-circuit it and the remaining entries would not be inserted.
        restored = insertCustomPhoto(std::move(photo), CustomPhotoTies::After) || restored;
    });
    // If no entry was inserted, the file stays as it is.
    if (restored) saveCustomPhotos();
}

void SavedGameData::loadRecentPacks() {
    constexpr std::string_view key = "recent-packs.txt";
    const JsonValue packs = LoadJson(key, "{}");
    ReadEachEntry(packs.Members(), key,
                  [this](const JsonValue::Member& pack) { mapRecentPacks[pack.first] = pack.second.AsInt64(); });
    // Sorted once, after all entries are in the map.
    sortRecentPacks();
}

// Falls back to the system's language when the file is absent, unreadable or names no known
// language. The fallback is not written to the file, so the next run asks the device again.
void SavedGameData::loadLanguage() {
    const std::optional<std::string> stored = LoadGameState("language.txt");
    if (!stored) {
        setDefaultLanguage();
        return;
    }
    const std::optional<Language> chosen = ParseLanguage(*stored);
    if (!chosen) {
        Log::Error("\"{}\" names no language", *stored);
        setDefaultLanguage();
        return;
    }
    language = *chosen;
}

void SavedGameData::setDefaultLanguage() {
    // Anything else, a Chinese that names no script among them, is spoken to in English.
    language = ParseLanguage(Device::SystemLanguage()).value_or(Language::English);
}

void SavedGameData::loadPhotoHashes() {
    constexpr std::string_view key = "photo-hashes.txt";
    const JsonValue hashes = LoadJson(key, "{}");
    ReadEachEntry(hashes.Members(), key, [this](const JsonValue::Member& hash) {
        const JsonValue& info = hash.second;
        photoHashes[hash.first] = PhotoInfo{info["hash"].AsString(), info["size"].AsInt()};
    });
}

// Finds boards by file name and takes only the save time from the contents. A stem of
// "forest-12-6-8-True-False" means photo 12 of pack "forest", 6 wide and 8 high, with rotation on
// and pictureOff false.
void SavedGameData::loadPlayingPhotos() {
    try {
        // The pictures met so far. One board per picture is offered: that of the first well-named
        // file in the listing.
        std::unordered_set<std::string> taken;
        for (const Files::Path& file : Files::List(SaveFolder())) {
            try {
                const std::vector<std::string> parts = Strings::Split(file.stem().string(), '-');
                // The other saves share this folder and drop out here: "done-photos" has two
                // parts, "player" one. An id that contains a hyphen would give too many parts, and
                // its board would be skipped.
                if (parts.size() != BOARD_NAME_PARTS) continue;
                PhotoPlaying board;
                board.packId = parts[0];
                board.photoId = parts[1];
                const std::optional<int> width = Strings::ParseInt(parts[2]);
                const std::optional<int> height = Strings::ParseInt(parts[3]);
                if (!width || !height) continue;
                board.width = *width;
                board.height = *height;
                if (!ParseBoolName(parts[4], board.rotate) || !ParseBoolName(parts[5], board.pictureOff)) continue;
                // Noted before the read: a board that fails to read is not replaced by another of the picture.
                if (!taken.insert(GetPackPhotoKey(board.packId, board.photoId)).second) continue;
                const JsonValue state = JsonValue::Parse(Files::Read(file));
                const JsonValue* saveTime = state.Find("save-time");
                // A board without a save time gets 0 and so sorts behind the dated ones.
                board.saveTime = saveTime ? saveTime->AsInt64() : 0;
                photosPlaying.push_back(std::move(board));
            } catch (const std::exception&) {
                // A board that cannot be read is simply not offered.
            }
        }
        // Newest first; boards with equal times keep the order of the listing.
        std::ranges::stable_sort(photosPlaying, std::greater{}, &PhotoPlaying::saveTime);
    } catch (const std::exception& error) {
        LogAndReport(error);
    }
}

std::string SavedGameData::getRandomPlayerName(int sex) {
    // Sex 0 selects the first list and any other value the second.
    const auto& names = Const::PLAYER_NAMES[static_cast<std::size_t>(sex != 0)];
    // The upper end of Range has to be exclusive, since the size itself is no valid index.
    return names[static_cast<std::size_t>(Random::Range(0, static_cast<int>(names.size())))];
}

std::string SavedGameData::getRandomPlayerAvatar(int sex) {
    // Avatars come in two blocks of ten: 0 to 9 for sex 0, and 10 to 19 otherwise.
    const int first = sex != 0 ? 10 : 0;
    return std::to_string(Random::Range(first, first + 10));
}

// The id takes effect in memory and in analytics even when the file cannot be written.
void SavedGameData::SavePlayerId(const std::string& value) {
    playerId = value;
    SaveGameState(value, "player.txt");
    AnalyticsService::SetUserId(value);
}

bool SavedGameData::MusicOn() {
    // Any stored number but 0 means on, whereas the switches read through PrefsExt accept 1 alone:
    // a stored 2 would turn music on but sound off.
    return PrefsStore::GetInt("Music", 1) != 0;
}

void SavedGameData::SetMusicOn(bool on) {
    PrefsExt::SetBool("Music", on);
}

bool SavedGameData::SoundOn() {
    return PrefsExt::GetBool("SoundOn", true);
}

void SavedGameData::SetSoundOn(bool on) {
    PrefsExt::SetBool("SoundOn", on);
}

bool SavedGameData::Vibrate() {
    // The key is lower-case, unlike its neighbours. Getter and setter must spell it alike, or the
    // choice would be lost.
    return PrefsExt::GetBool("vibrate", true);
}

void SavedGameData::SetVibrate(bool on) {
    PrefsExt::SetBool("vibrate", on);
}

bool SavedGameData::Flash() {
    // Off until the player turns it on, unlike music, sound and vibration.
    return PrefsExt::GetBool("Flash", false);
}

void SavedGameData::SetFlash(bool on) {
    PrefsExt::SetBool("Flash", on);
}

int SavedGameData::ThemeIdx() {
    return PrefsStore::GetInt("Theme", 0);
}

void SavedGameData::SetThemeIdx(int index) {
    PrefsStore::SetInt("Theme", index);
}

std::string SavedGameData::LastPlayPackId() {
    // Empty until a pack id has been stored.
    return PrefsStore::GetString("LastPlayPackId", "");
}

void SavedGameData::SetLastPlayPackId(std::string_view packId) {
    PrefsStore::SetString("LastPlayPackId", packId);
}
