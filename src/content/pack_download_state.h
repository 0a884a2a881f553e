#pragma once

#include <cstdint>
#include <list>
#include <string>

/// One picture of a pack that is being downloaded for offline play. Paths are the content server's, sizes are bytes.
struct PackDownloadTask {
    std::string photoId;
    std::string uri;
    std::int64_t size = 0;
    std::string thumbnail;
    std::int64_t thumbnailSize = 0;
    bool thumbnailDownloaded = false;
    bool originalDownloaded = false;
};

/// How far the download of a pack has come.
struct PackDownloadState {
    std::string packId;
    std::list<PackDownloadTask> pendingTasks;
    std::list<PackDownloadTask> doneTasks;  ///< In the order in which they were finished.
};
