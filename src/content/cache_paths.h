#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where downloaded content lives on disk. Every cache file is named here, from the content path lower-cased as the
/// content server is addressed, so that whoever writes a file and whoever looks for it agree.
namespace CachePaths {

inline constexpr const char* CONFIG_FOLDER = "cache-config";
inline constexpr const char* IMAGE_FOLDER = "cache-image";

/// The content server knows lower-case paths only.
std::string Normalize(std::string_view uri);

/// "cache-config"/uri, as the background refresh writes it. Throws `FileError` for a uri that would leave the folder.
std::filesystem::path ConfigFile(std::string_view uri);

/// The copy of a table of one content version: a/b.txt at version 7 is a/b.txt_ver_7. Throws `FileError`.
std::filesystem::path VersionedConfigFile(std::string_view uri, std::string_view version);

/// "cache-image"/uri. Throws `FileError`.
std::filesystem::path ImageFile(std::string_view uri);

/// The app package's copy of a table. Throws `FileError`.
std::filesystem::path PackagedFile(std::string_view uri);

}  // namespace CachePaths
