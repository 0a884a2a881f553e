#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/download_manager.h"
#include "engine/routines/routine.h"

/// A routine's way to fetch one resource through the download manager: it waits for the final event, an error or
/// a result, and leaves it in `outcome`. The listener lives in the routine, so a routine that ends first is told
/// nothing.
struct DownloadOutcome {
    DownloadManager::EventType type = DownloadManager::ET_ERROR;
    DownloadManager::Result result;

    /// The picture of an image result, else null.
    SpritePtr Sprite() const;
    /// Its file in the cache, else empty.
    std::string LocalPath() const;
};

Routine AwaitDownload(std::string uri, std::int64_t size, std::string uriType, DownloadOutcome& outcome);
