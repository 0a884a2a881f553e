/*
 * Reads, maps, replaces, lists and deletes files, and turns failures into `FileError`. Reading and
 * mapping share one opening step that accepts only regular files of limited size. Writing goes to
 * a temporary file beside the target, which is synced and then renamed over it, so a reader finds
 * either the old contents or the new. Operations pass fault points, where an installed
 * `FaultInjector` can make them fail; its callback is shared by all threads under a mutex.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/detail/descriptor.h"
#include "platform/detail/temporary_files.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

// 268,435,456 bytes; a file of exactly this size is still accepted.
constexpr off_t MAX_FILE_BYTES = 256 << 20;

std::mutex faultMutex;
FaultInjector::Decide decideFault;
std::atomic<bool> faultsOn = false;

[[noreturn]] void Fail(Operation operation, const Path& path, std::string_view reason) {
    // Indexed by the value of `Operation`, so the order must match the enum's. Renaming and
    // syncing are steps of a write and are reported as such.
    constexpr std::string_view VERBS[] = {"read", "write", "write", "remove", "list", "write"};
    throw FileError(fmt::format("Cannot {} {}: {}", VERBS[static_cast<int>(operation)], path.string(), reason));
}

// Must directly follow the failed call, before anything else can change `errno`.
[[noreturn]] void FailWithErrno(Operation operation, const Path& path) {
    Fail(operation, path, std::generic_category().message(errno));
}

void PassFaultPoint(Operation operation, const Path& path) {
    if (!faultsOn.load(std::memory_order_relaxed)) return;
    // The callback runs under this lock, so calls to it never overlap. It must not pass a fault
    // point or create an injector itself, since the mutex is not recursive.
    const std::lock_guard lock(faultMutex);
    // The injector may have ended between the check of the flag and the lock.
    if (!decideFault) return;
    if (const auto fault = decideFault(operation, path)) Fail(operation, path, make_error_code(*fault).message());
}

// ENOTDIR arises when a parent in the path is a file, as for "a/b" where "a" is one; nothing can
// exist there either.
bool MeansAbsent(int error) {
    return error == ENOENT || error == ENOTDIR;
}

/// An open regular file that is not too large, with its size; none when there is no such file.
std::optional<std::pair<Descriptor, off_t>> OpenToRead(const Path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file && MeansAbsent(errno)) return std::nullopt;
    struct stat status;
    if (!file || fstat(file.Get(), &status) != 0) FailWithErrno(Operation::Read, path);
    // A folder can be opened for reading too, so the type has to be checked. Asking the descriptor
    // and not the path ensures that the answer concerns the very file that was opened.
    if (!S_ISREG(status.st_mode)) Fail(Operation::Read, path, "Not a regular file");
    if (status.st_size > MAX_FILE_BYTES) Fail(Operation::Read, path, "File too large");
    return std::pair{std::move(file), status.st_size};
}

std::optional<std::string> ReadBytes(const Path& path) {
    auto opened = OpenToRead(path);
    if (!opened) return std::nullopt;
    const Descriptor& file = opened->first;
    std::string bytes(opened->second, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Get(), bytes.data() + filled, bytes.size() - filled));
        if (count < 0) FailWithErrno(Operation::Read, path);
        // The file has shrunk since its size was taken; the unfilled rest of the buffer is cut off
        // below.
        if (count == 0) break;
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

bool Holds(const Path& path, std::string_view bytes) {
    std::error_code error;
    // On failure `file_size` returns the largest possible number, which matches no real length. A
    // differing size also spares reading the file.
    if (fs::file_size(path, error) != bytes.size()) return false;
    try {
        return ReadBytes(path) == bytes;
    } catch (const FileError&) {
        // An unreadable file counts as different, so that `Write` goes on and tries to replace it.
        return false;
    }
}

/// A file that takes its target's place when it is complete, and otherwise vanishes.
class TemporaryFile {
public:
    // The file lies in the target's own folder because a rename cannot cross file systems. Process
    // id and serial number keep simultaneous writers apart, in this process and in others. The
    // members are initialized in the order of their declaration, so `path` must stay declared
    // before `file`.
    explicit TemporaryFile(const Path& target)
        : target(target),
          path(target.parent_path() / fmt::format("{}{}-{}", TEMPORARY_PREFIX, getpid(), ++serial)),
          file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)) {
        if (!file) FailWithErrno(Operation::Write, target);
    }

    // After a successful rename the temporary name is gone and this does nothing; after any
    // failure it removes what was written.
    ~TemporaryFile() { unlink(path.c_str()); }

    void Append(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(file.Get(), bytes.data(), bytes.size()));
            if (count < 0) FailWithErrno(Operation::Write, target);
            // The system may take fewer bytes than offered, so the loop goes on with the rest.
            bytes.remove_prefix(count);
        }
    }

    void Commit() {
        PassFaultPoint(Operation::Sync, target);
        // The data must reach the disk before the rename, or a crash could leave the target's name
        // on an incomplete file.
        if (fdatasync(file.Get()) != 0) FailWithErrno(Operation::Write, target);
        PassFaultPoint(Operation::Rename, target);
        if (rename(path.c_str(), target.c_str()) != 0) FailWithErrno(Operation::Rename, target);
    }

private:
    static inline std::atomic<unsigned> serial;

    const Path target;
    const Path path;
    const Descriptor file;
};

}  // namespace

Path Join(const Path& folder, std::string_view name) {
    // Normalizing first lets "a/../b" pass as "b", while "a/../../b" becomes "../b" and is
    // refused. A name such as "a/..", which comes to the folder itself, is refused as well. A zero
    // byte would cut the path short in system calls.
    const Path relative = Path(name).lexically_normal();
    const bool staysBelow = !name.empty() && name.find('\0') == name.npos && relative.is_relative() &&
                            relative != "." && *relative.begin() != "..";
    if (!staysBelow) throw FileError(fmt::format("The name \"{}\" does not stay inside {}", name, folder.string()));
    return folder / relative;
}

std::string Read(const Path& path) {
    std::optional<std::string> bytes = ReadIfExists(path);
    if (!bytes) Fail(Operation::Read, path, "No such file");
    return std::move(*bytes);
}

std::optional<std::string> ReadIfExists(const Path& path) {
    PassFaultPoint(Operation::Read, path);
    return ReadBytes(path);
}

MappedFile::~MappedFile() {
    if (size > 0) munmap(const_cast<void*>(start), size);
}

std::shared_ptr<const MappedFile> Map(const Path& path) {
    PassFaultPoint(Operation::Read, path);
    auto opened = OpenToRead(path);
    if (!opened) Fail(Operation::Read, path, "No such file");
    const auto size = static_cast<std::size_t>(opened->second);
    // `mmap` refuses a length of 0, so an empty file gets a literal as its start, which the
    // destructor must not unmap.
    if (size == 0) return std::shared_ptr<const MappedFile>(new MappedFile("", 0));
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, opened->first.Get(), 0);
    if (start == MAP_FAILED) FailWithErrno(Operation::Read, path);
    // The mapping outlives the descriptor, which closes on return.
    return std::shared_ptr<const MappedFile>(new MappedFile(start, size));
}

void Write(const Path& path, std::string_view bytes) {
    // Unchanged contents cost no disk write, and pass no fault point.
    if (Holds(path, bytes)) return;
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) Fail(Operation::Write, path, error.message());

    TemporaryFile file(path);
    // Splitting the bytes gives the fault point a truly half-written file: of 5 bytes, 2 are out
    // when it is passed.
    const std::size_t half = bytes.size() / 2;
    file.Append(bytes.substr(0, half));
    PassFaultPoint(Operation::Write, path);
    file.Append(bytes.substr(half));
    file.Commit();
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::vector<Path> List(const Path& folder) {
    PassFaultPoint(Operation::List, folder);
    std::vector<Path> files;
    std::error_code error;
    // The loop advances with `increment` because `++` would throw the library's own exception
    // instead of filling `error`.
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        std::error_code ignored;
        // Skips the unfinished files of writes that are under way or were cut off.
        if (entry->is_regular_file(ignored) && !IsTemporary(entry->path())) files.push_back(entry->path());
    }
    if (error && !MeansAbsent(error.value())) Fail(Operation::List, folder, error.message());
    std::ranges::sort(files);
    return files;
}

bool Remove(const Path& path) {
    PassFaultPoint(Operation::Remove, path);
    if (unlink(path.c_str()) == 0) return true;
    if (!MeansAbsent(errno)) FailWithErrno(Operation::Remove, path);
    return false;
}

bool RemoveFolder(const Path& folder) {
    PassFaultPoint(Operation::Remove, folder);
    std::error_code error;
    const auto removed = fs::remove_all(folder, error);
    // Must precede the use of `removed`, which on failure holds the largest number and not a
    // count.
    if (error) Fail(Operation::Remove, folder, error.message());
    return removed > 0;
}

// There is one callback for the whole program: a second injector replaces the first one's, and the
// end of either removes it.
FaultInjector::FaultInjector(Decide decide) {
    const std::lock_guard lock(faultMutex);
    decideFault = std::move(decide);
    faultsOn = true;
}

FaultInjector::~FaultInjector() {
    const std::lock_guard lock(faultMutex);
    decideFault = nullptr;
    faultsOn = false;
}

}  // namespace Files
