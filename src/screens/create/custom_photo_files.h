#pragma once

#include <filesystem>
#include <string>

/// The pictures of the custom puzzles: one JPEG each, in "custom-photos" in the data folder.
struct CustomPhotoFiles {
    /// Throws `FileError` for ids that would leave the folder.
    static std::filesystem::path GetCustomPhotoPath(const std::string& packId, const std::string& photoId);

    /// A failure is logged and otherwise ignored.
    static void RemoveCustomPhoto(const std::string& packId, const std::string& photoId);
};
