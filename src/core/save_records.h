#pragma once

#include <cstdint>
#include <string>

// The records of the player's progress. Times are whole seconds since 1970-01-01 UTC.

/// The pack id of the puzzles that are cut from the player's own photos.
inline constexpr const char* CUSTOM_PACK_ID = "custom";

/// A pack picture's full image on the content server.
struct PhotoInfo {
    std::string hash;  ///< Its file name, without folder and ending.
    int size = 0;      ///< In bytes.
};

/// An unfinished board. All but `saveTime` identify it: one picture can have several.
struct PhotoPlaying {
    std::string packId;
    std::string photoId;
    int width = 0;
    int height = 0;
    bool rotate = false;
    bool pictureOff = false;
    std::int64_t saveTime = 0;
};

/// A row of the history screen.
struct PackProgress {
    std::string packId;
    int cur = 0;
    int total = 0;
    bool operator==(const PackProgress&) const = default;
};

/// A puzzle cut from one of the player's own photos.
struct CustomPhoto {
    std::string packId;
    std::string photoId;
    bool done = false;
    std::int64_t timestamp = 0;  ///< When it was added.
};

/// A picture of a pack that was downloaded for offline play.
struct DownloadedPhotoInfo {
    std::string packId;
    std::string photoId;
    std::string uri;
    std::int64_t size = 0;
    std::string desc;
    std::string thumbnail;
    std::int64_t thumbnailSize = 0;
    bool operator==(const DownloadedPhotoInfo&) const = default;
};

/// An unfinished board of a downloaded picture.
struct PhotoPlayingOffline : PhotoPlaying {
    std::string uri;
    std::int64_t size = 0;
    std::string desc;
    std::string thumbnail;
    std::int64_t thumbnailSize = 0;
};
