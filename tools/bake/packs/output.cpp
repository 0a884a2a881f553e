/*
 * Writes files below a root folder and remembers a fingerprint of each by path, from which the
 * path list and the version are derived. One mutex guards both the writing and the map.
 */
#include "output.h"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

/// A short name for the bytes, in lower-case hexadecimal digits.
std::string Fingerprint(std::string_view bytes) {
    constexpr size_t DIGITS = 20;
    gchar* digest =
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string fingerprint(digest, DIGITS);
    g_free(digest);
    return fingerprint;
}

}  // namespace

OutputFolder::OutputFolder(std::filesystem::path root) : root(std::move(root)) {}

void OutputFolder::Write(const std::string& path, std::string_view bytes) {
    const std::scoped_lock lock(mutex);
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    // The flush brings out errors of the buffered write before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    // Recorded only after a successful write; writing a path again replaces its entry.
    fingerprints[path] = Fingerprint(bytes);
}

BakedImage OutputFolder::WriteJpeg(const std::string& folder, const Photo& photo, std::string name) {
    const std::string bytes = EncodeJpeg(photo);
    if (name.empty()) name = Fingerprint(bytes);
    const std::string path = folder + "/" + name + ".jpg";
    // Write takes the lock itself, and the mutex is not recursive. Encoding happens before it, so
    // threads can encode in parallel.
    Write(path, bytes);
    return {name, path, bytes.size()};
}

std::vector<std::string> OutputFolder::Paths() const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> paths;
    for (const auto& [path, fingerprint] : fingerprints) paths.push_back(path);
    return paths;
}

std::string OutputFolder::Version() const {
    const std::scoped_lock lock(mutex);
    std::string all;
    // The map is sorted by path, so the version does not depend on which thread finished first.
    for (const auto& [path, fingerprint] : fingerprints) all += path + fingerprint;
    return Fingerprint(all);
}
