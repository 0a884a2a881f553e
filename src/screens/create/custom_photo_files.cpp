/*
 * Maps a custom puzzle's ids to its picture file, removes that file and makes new ids; pack "7"
 * with photo "1700000000-42" gives "7-1700000000-42.jpg".
 */
#include "screens/create/custom_photo_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/log.h"

std::filesystem::path CustomPhotoFiles::GetCustomPhotoPath(const std::string& packId, const std::string& photoId) {
    return Files::Join(Files::DataDir() / "custom-photos", fmt::format("{}-{}.jpg", packId, photoId));
}

void CustomPhotoFiles::RemoveCustomPhoto(const std::string& packId, const std::string& photoId) {
    try {
        Files::Remove(GetCustomPhotoPath(packId, photoId));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

std::string CustomPhotoFiles::NewCustomPhotoId(std::int64_t unixSeconds, const std::function<int()>& draw,
                                               const std::vector<CustomPhoto>& existing) {
    // The second stays the same from turn to turn, so the loop ends only when `draw` gives a
    // number not yet taken for it.
    for (;;) {
        std::string id = fmt::format("{}-{}", unixSeconds, draw());
        if (std::ranges::none_of(existing, [&id](const CustomPhoto& photo) { return photo.photoId == id; })) return id;
    }
}
