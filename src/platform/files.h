#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file operation that failed or was refused; the message names the file.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The two folders that the game knows, and the only way in which it reads and writes files.
namespace Files {

using Path = std::filesystem::path;

/// The player's data: saves, caches and preferences.
const Path& DataDir();

/// What the game ships with; read-only.
const Path& PackageDir();

/// `name` below `folder`. Throws `FileError` for a name that would leave the folder.
Path Join(const Path& folder, std::string_view name);

/// Throws `FileError`.
std::string Read(const Path& path);

/// Nothing for a file that does not exist. Throws `FileError` for any other failure.
std::optional<std::string> ReadIfExists(const Path& path);

/// Replaces the file whole or not at all, and makes its folder if need be. Throws `FileError`.
void Write(const Path& path, std::string_view bytes);

}  // namespace Files
