/*
 * Maps a content path to its place on disk by lower-casing it and joining it to the folder for its
 * kind.
 */
#include "content/cache_paths.h"

#include <algorithm>

#include "core/strings.h"
#include "platform/files.h"

namespace CachePaths {

std::string Normalize(std::string_view uri) {
    std::string lower(uri);
    // Changes A to Z only, whatever the locale, so the bytes of other UTF-8 letters pass
    // untouched.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

std::filesystem::path ConfigFile(std::string_view uri) {
    return Files::Join(Files::DataDir() / CONFIG_FOLDER, Normalize(uri));
}

std::filesystem::path VersionedConfigFile(std::string_view uri, std::string_view version) {
    // Uri A/b.txt at version 7 gives a/b.txt?ver=7 here and a/b.txt_ver_7 below; a question mark
    // or equals sign inside the uri or version turns into an underscore as well.
    const std::string versioned = Normalize(uri) + "?ver=" + std::string(version);
    return Files::Join(Files::DataDir() / CONFIG_FOLDER,
                       Strings::ReplaceAll(Strings::ReplaceAll(versioned, "?", "_"), "=", "_"));
}

std::filesystem::path ImageFile(std::string_view uri) {
    return Files::Join(Files::DataDir() / IMAGE_FOLDER, Normalize(uri));
}

std::filesystem::path PackagedFile(std::string_view uri) {
    return Files::Join(Files::PackageDir() / "data", Normalize(uri));
}

}  // namespace CachePaths
