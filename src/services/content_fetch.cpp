/*
 * Gets content-server resources through the disk cache, and works out the server addresses and
 * local tables the menus need. A fetch picks its source once, in the constructor: the cached file
 * if there is one, else an HTTP request. Poll carries either to its end and writes a downloaded
 * body to the cache, so that the next fetch of the same uri reads from disk. Addresses come from
 * the global store when it holds them, else from the cached configuration document.
 */
#include "services/content_fetch.h"

#include "content/config_level.h"
#include "content/config_packs.h"
#include "core/global_store.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace {

constexpr const char* VERSION_DOCUMENT = "cache-config/s2-version-googleplay.json";

/// A member of the cached configuration document, or empty.
std::string FromVersionDocument(std::string_view member) {
    try {
        const auto text = Files::ReadIfExists(Files::Join(Files::DataDir(), VERSION_DOCUMENT));
        if (!text) return {};
        const JsonValue document = JsonValue::Parse(*text);
        const JsonValue* value = document.Find(member);
        // A missing member and one that is not a string both give empty, the same answer as a
        // missing file, so callers have one case to handle.
        return value && value->IsString() ? value->AsString() : std::string();
    } catch (const std::exception& error) {
        Log::Warning("the cached configuration document cannot be read: {}", error.what());
        return {};
    }
}

std::string WithSlash(std::string address) {
    // Empty stays empty: adding a slash would turn "no address known" into "/".
    if (!address.empty() && address.back() != '/') address += '/';
    return address;
}

}  // namespace

ContentFetch::ContentFetch(Kind kind, std::string uri, std::int64_t size)
    : kind(kind), uri(Unicode::ToLower(uri)), size(size) {
    const std::string cached = CachePath();
    if (Files::Exists(cached)) {
        fromCache = true;
        request.emplace(Http::GetFile(cached));
    } else {
        // The parameter hides the member, so `this->` is what picks the lower-cased path:
        // "Thumbnails/AB12.jpg" is requested as "thumbnails/ab12.jpg", the name it is cached
        // under.
        request.emplace(Http::Get(ContentAddress() + this->uri));
    }
}

std::string ContentFetch::CachePath() const {
    return CacheFile(kind, uri);
}

std::string ContentFetch::CacheFile(Kind kind, std::string_view uri) {
    const char* folder = kind == Kind::Image ? "cache-image" : "cache-config";
    return Files::Join(Files::Join(Files::DataDir(), folder), Unicode::ToLower(uri)).string();
}

bool ContentFetch::Poll() {
    if (done) return true;
    if (!request->IsDone()) return false;
    // Set before the outcome is read, so later polls return at the top and the body is taken only
    // once.
    done = true;
    succeeded = request->Succeeded();
    if (!succeeded) {
        Log::Warning("{} could not be fetched: {}", uri, request->Error());
        return true;
    }
    bytes = request->TakeBody();
    if (!fromCache) {
        // A failed write costs only the cached copy; the bytes are already in memory and the fetch
        // still counts as succeeded.
        try {
            Files::Write(CachePath(), bytes);
        } catch (const FileError& error) {
            Log::Warning("{}", error.what());
        }
    }
    return true;
}

float ContentFetch::Progress() const {
    if (done) return 1;
    // A size of zero or less means there is no total to divide by, so the figure stays 0 until the
    // end.
    if (size <= 0 || !request) return 0;
    // The size is the caller's figure, so the result is capped: 300 of 1200 bytes gives 0.25, and
    // 1300 of 1200 gives 1.
    return std::min(1.0f, static_cast<float>(request->BytesReceived()) / static_cast<float>(size));
}

std::string ContentFetch::ContentAddress() {
    if (GlobalStore::Instance && !GlobalStore::Instance->DownloadURL.empty()) {
        return WithSlash(GlobalStore::Instance->DownloadURL);
    }
    return WithSlash(FromVersionDocument("DownloadURL"));
}

std::string ContentFetch::GameServerAddress() {
    if (GlobalStore::Instance && !GlobalStore::Instance->API.empty()) return WithSlash(GlobalStore::Instance->API);
    return WithSlash(FromVersionDocument("API"));
}

namespace {

/// Loads the cached copy of a table, else the package's; false when neither could be read.
bool LoadLocalTable(std::string_view uri, void (*load)(std::string_view)) {
    for (const Files::Path& folder :
         {Files::Join(Files::DataDir(), "cache-config"), Files::Join(Files::PackageDir(), "data")}) {
        // The try sits inside the loop so that a cached table that fails to parse leads on to the
        // packaged one instead of ending the search.
        try {
            if (const auto table = Files::ReadIfExists(Files::Join(folder, uri))) {
                load(*table);
                return true;
            }
        } catch (const std::exception& error) {
            Log::Warning("{} in {} cannot be read: {}", uri, folder.string(), error.what());
        }
    }
    return false;
}

}  // namespace

void EnsurePackTable() {
    if (!ConfigPacks::Loaded()) LoadLocalTable("config/packs.txt", &ConfigPacks::Load);
}

void EnsureLevelTable() {
    if (!ConfigLevel::Loaded()) LoadLocalTable("stamps/configs/level_v2.txt", &ConfigLevel::Load);
}
