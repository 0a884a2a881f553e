// The data folder and the package folder of a run.

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include "platform/detail/descriptor.h"
#include "platform/detail/desktop.h"
#include "platform/detail/service.h"
#include "platform/detail/temporary_files.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

const Files::Path& DefaultPackageDir() {
    static const Files::Path folder =
        (fs::read_symlink("/proc/self/exe").parent_path() / "../../package").lexically_normal();
    return folder;
}

/// Makes the folder and holds it against other games for as long as the descriptor is open.
Descriptor LockFolder(const Files::Path& folder) {
    const auto unwritable = [&](const std::string& reason) {
        return FileError(fmt::format("Cannot write to the data folder {}: {}", folder.string(), reason));
    };
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw unwritable(error.message());

    Descriptor lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock || access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::generic_category().message(errno));
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("Another game is already using the data folder {}.", folder.string()));
    }

    // Permissions do not tell the whole story: some file systems take no files, even from root.
    const Files::Path probe = folder / fmt::format("{}probe", TEMPORARY_PREFIX);
    if (!Descriptor(open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600))) {
        throw unwritable(std::generic_category().message(errno));
    }
    unlink(probe.c_str());
    return lock;
}

/// Deletes what a game that was killed in mid-write left behind.
void SweepTemporaryFiles(const Files::Path& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != end(entry); entry.increment(error)) {
        if (IsTemporary(entry->path())) unlink(entry->path().c_str());
    }
}

struct Folders : SoleService<Folders> {
    explicit Folders(const PlatformOptions& options)
        : data(fs::absolute(options.dataDir.empty() ? Desktop::DataHome() / "pelgrove" : options.dataDir)),
          package(options.packageDir.empty() ? DefaultPackageDir() : fs::absolute(options.packageDir)),
          lock(LockFolder(data)) {
        SweepTemporaryFiles(data);
    }

    const Files::Path data;
    const Files::Path package;
    const Descriptor lock;
};

}  // namespace

std::unique_ptr<Service> StartFolders(const PlatformOptions& options) {
    return std::make_unique<Folders>(options);
}

const Files::Path& Files::DataDir() {
    return Folders::Get().data;
}

const Files::Path& Files::PackageDir() {
    return Folders::Find() ? Folders::Get().package : DefaultPackageDir();
}
