#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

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

/// A whole file, read-only, that the system pages in as its bytes are read and may page out again: for a large file
/// that is read here and there, such as a font, and that the heap need not hold. The file must not shrink while it
/// is mapped, as the package's files never do.
class MappedFile {
public:
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }

private:
    friend std::shared_ptr<const MappedFile> Map(const Path& path);
    MappedFile(const void* start, std::size_t size) : start(start), size(size) {}

    const void* start;
    std::size_t size;
};

/// Throws `FileError`, as `Read` does.
std::shared_ptr<const MappedFile> Map(const Path& path);

/// Replaces the file whole or not at all, and makes its folder if need be. Throws `FileError`.
void Write(const Path& path, std::string_view bytes);

/// Whether there is a file or a folder at `path`.
bool Exists(const Path& path);

/// The files directly in `folder`, sorted by name; none when there is no such folder. Throws `FileError`.
std::vector<Path> List(const Path& folder);

/// Deletes a file. False when there was none. Throws `FileError`.
bool Remove(const Path& path);

/// Deletes a folder with all that it holds. False when there was none. Throws `FileError`.
bool RemoveFolder(const Path& folder);

/// The points at which the disk can fail. `Write` passes `Write` (half of the bytes are out), `Sync` (all are out,
/// not yet on the disk) and then `Rename`.
enum class Operation { Read, Write, Rename, Remove, List, Sync };

/// While it lives, every file operation first asks `decide`, on the operation's own thread, and fails with the error
/// that it returns. This is how a test gets a full disk, or a failure of the n-th operation. Without one, a fault
/// point costs one relaxed load.
class FaultInjector {
public:
    using Decide = std::function<std::optional<std::errc>(Operation, const Path&)>;

    explicit FaultInjector(Decide decide);
    ~FaultInjector();
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;
};

}  // namespace Files
