#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"

class Routine;

/// Keeps the cached configuration document and pack table fresh while the title screen shows; the next pass through
/// the start-up chain reads what it stored.
class Updater : public Singleton<Updater> {
public:
    struct Task {
        std::string uri;
    };

    static constexpr float START_DELAY_SECONDS = 3;

    /// Spelled so by its callers. Returns at once.
    void CheckUpate();

    /// Stores bytes as "cache-config"/uri whole, or deletes what is there.
    static bool saveConfig(const std::string& data, const std::string& uri);

private:
    Routine checkUpdate();
    Routine downloadVersion();
    Routine startPacksConfigUpdate(Task task);

    std::vector<Task> configUpdateTasks{{"config/packs.txt"}};
};

/// "s2-version-googleplay.json": the configuration document's name.
std::string VersionDocumentName();
