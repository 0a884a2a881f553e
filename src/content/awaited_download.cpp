/*
 * Turns the download manager's callback into a wait: a listener stores the final event, the
 * routine looks for it once a frame and then moves it into the caller's `outcome`, which must
 * outlive the routine.
 */
#include "content/awaited_download.h"

#include <memory>

SpritePtr DownloadOutcome::Sprite() const {
    const auto* image = std::get_if<DownloadManager::EventResultImage>(&result);
    return image ? image->sprite : nullptr;
}

std::string DownloadOutcome::LocalPath() const {
    const auto* image = std::get_if<DownloadManager::EventResultImage>(&result);
    return image ? image->localPath : std::string();
}

Routine AwaitDownload(std::string uri, std::int64_t size, std::string uriType, DownloadOutcome& outcome) {
    outcome = {};
    if (!DownloadManager::Instance) co_return;
    std::optional<DownloadOutcome> final;
    // The manager keeps only a weak pointer, so this shared one has to live here until the event
    // has come.
    const auto listener = std::make_shared<DownloadManager::Callback>(
        [&final](DownloadManager::EventType type, const DownloadManager::Result& result) {
            if (type != DownloadManager::ET_PROGRESS) final = DownloadOutcome{type, result};
        });
    DownloadManager::Instance->Download(uri, size, uriType, listener, true);
    while (!final) co_await NextFrame();
    outcome = std::move(*final);
}
