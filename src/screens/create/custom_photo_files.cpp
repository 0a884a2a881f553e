#include "screens/create/custom_photo_files.h"

#include <fmt/core.h>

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
