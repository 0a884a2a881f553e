#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The player's pictures and the camera. On the desktop both ask through a file dialog.
namespace Gallery {

/// Called once, on the main thread in a later frame: with the picture's file, or with nothing when the player cancels.
using PictureChosen = std::function<void(const std::optional<std::string>& path)>;

void PickPicture(PictureChosen chosen);
void TakePicture(PictureChosen chosen);

/// Puts an encoded picture into an album below the user's Pictures folder, or in an unattended run below "Pictures" in
/// the data folder. False, after a line in the log, when that fails.
bool SavePicture(std::string_view bytes, std::string_view album, std::string_view fileName);

/// Has the system's media index take note of a file. Throws `FileError` when there is no such file.
void ScanFile(const std::filesystem::path& path);

}  // namespace Gallery
