/*
 * Lets the user choose a picture through a zenity dialog, for the gallery and the camera alike,
 * and writes pictures into album folders. An unattended run opens no dialog and answers with the
 * environment's photo.
 */
#include "platform/phone/gallery.h"

#include "platform/detail/desktop.h"
#include "platform/detail/environment.h"
#include "platform/detail/programs.h"
#include "platform/files.h"
#include "platform/main_queue.h"

namespace Gallery {
namespace {

void Choose(PictureChosen chosen) {
    const Environment& environment = Environment::Get();
    if (environment.unattended) return MainQueue::Post(std::bind(std::move(chosen), environment.photo));

    // Without a title of ours, the dialog speaks the desktop's language.
    Programs::Get().Ask(
        {"zenity", "--file-selection", "--file-filter=JPEG, PNG | *.jpg *.jpeg *.png *.JPG *.JPEG *.PNG"},
        [chosen = std::move(chosen)](std::string path) {
            // The dialog prints the path and a line end. Only one is removed, as a file's name may
            // itself end with one. Empty output means that nothing was chosen.
            if (path.ends_with('\n')) path.pop_back();
            chosen(path.empty() ? std::nullopt : std::optional(path));
        });
}

}  // namespace

void PickPicture(PictureChosen chosen) {
    Choose(std::move(chosen));
}

void TakePicture(PictureChosen chosen) {
    Choose(std::move(chosen));
}

bool SavePicture(std::string_view bytes, std::string_view album, std::string_view fileName) {
    // Only a `FileError` becomes false; other exceptions reach the caller.
    try {
        const Files::Path albums =
            Environment::Get().unattended ? Files::DataDir() / "Pictures" : Desktop::PicturesDir();
        Files::Write(Files::Join(Files::Join(albums, album), fileName), bytes);
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

// Does no indexing, but still reports a missing file.
void ScanFile(const std::filesystem::path& path) {
    // A desktop's indexer watches the disk by itself.
    if (!Files::Exists(path)) throw FileError(fmt::format("Cannot index {}: No such file", path.string()));
}

}  // namespace Gallery
