#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/save_records.h"

/// The pictures of the custom puzzles: one JPEG each, in "custom-photos" in the data folder.
struct CustomPhotoFiles {
    /// Throws `FileError` for ids that would leave the folder.
    static std::filesystem::path GetCustomPhotoPath(const std::string& packId, const std::string& photoId);

    /// A failure is logged and otherwise ignored.
    static void RemoveCustomPhoto(const std::string& packId, const std::string& photoId);

    /// The id of a new puzzle: the second and a number that `draw` gives, drawn again while a puzzle of the list has
    /// that id, whose picture the new one would otherwise overwrite.
    static std::string NewCustomPhotoId(std::int64_t unixSeconds, const std::function<int()>& draw,
                                        const std::vector<CustomPhoto>& existing);
};
