// The folders that baked files go to.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "photo.h"

/// A folder that remembers what was written to it. Several threads may write at once.
class OutputFolder {
public:
    explicit OutputFolder(std::filesystem::path root);

    void Write(const std::string& path, std::string_view bytes);
    /// Without a name the file is named by its content, so that no cache of the game can hold a stale copy.
    BakedImage WriteJpeg(const std::string& folder, const Photo& photo, std::string name = {});

    std::vector<std::string> Paths() const;
    /// Changes whenever any written file does.
    std::string Version() const;

private:
    std::filesystem::path root;
    mutable std::mutex mutex;
    std::map<std::string, std::string> fingerprints;  // By path.
};
