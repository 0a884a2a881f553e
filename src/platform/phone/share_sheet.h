#pragma once

#include <functional>
#include <string>

/// Shares a picture with one other app. On the desktop each share becomes a folder of "outbox" in the data folder.
namespace ShareSheet {

struct Target {
    std::string package;
    std::string activity;
};

struct Content {
    std::string text;
    std::string link;
    std::string fileName;
    std::string fileBytes;
};

enum class Result { Unknown, Shared, NotShared };

/// Called once, on the main thread in a later frame, with the package of the target.
using Done = std::function<void(Result result, const std::string& target)>;

bool TargetExists(const Target& target);
void Share(const Target& target, const Content& content, Done done);

}  // namespace ShareSheet
