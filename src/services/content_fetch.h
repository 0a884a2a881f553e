#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

/// Fetches one resource of the content server, a picture or a table, through the same disk caches as the download
/// manager: "cache-image" and "cache-config" in the data folder. It serves the menus until the download manager
/// takes their requests over; callers poll it once a frame.
class ContentFetch {
public:
    enum class Kind { Image, Config };

    /// `uri` is the content server's path, such as "thumbnails/ab12.jpg".
    ContentFetch(Kind kind, std::string uri, std::int64_t size);

    /// Advances the transfer; true once it has ended either way.
    bool Poll();
    bool Succeeded() const { return succeeded; }
    /// The fraction received so far, for a progress figure.
    float Progress() const;
    /// The bytes, once it succeeded.
    std::string TakeBytes() { return std::move(bytes); }

    /// Where the cache keeps a resource.
    static std::string CacheFile(Kind kind, std::string_view uri);

    /// The content server's address, ending in "/": the one in use, else the configuration document's in the cache.
    static std::string ContentAddress();
    /// The game server's, likewise.
    static std::string GameServerAddress();

private:
    std::string CachePath() const;

    Kind kind;
    std::string uri;
    std::int64_t size;
    std::optional<Http::Request> request;
    bool fromCache = false;
    bool done = false;
    bool succeeded = false;
    std::string bytes;
};

/// The pack table for the menus: the cached copy of the content server's, else the one the game ships with. Does
/// nothing when it is in memory already. The start-up chain loads it before the menus open; this covers a menu that
/// is reached another way.
void EnsurePackTable();
/// The level table likewise.
void EnsureLevelTable();
