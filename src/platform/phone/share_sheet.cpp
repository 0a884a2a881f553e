/*
 * Stands in for a phone's share dialog: a share that goes through becomes a folder holding the
 * picture and a share.json that describes it. The outcome set in `Environment` decides the result
 * at once, yet the callback gets it through `MainQueue`, so `Share` returns before its caller
 * hears back.
 */
#include "platform/phone/share_sheet.h"

#include "platform/detail/environment.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/main_queue.h"
#include "platform/wall_clock.h"

namespace ShareSheet {
namespace {

// Only picks a path, so the caller has to write into it before the next call can give another. A
// second share within second 1700000000 finds 1700000000-1 taken and gets 1700000000-2.
Files::Path NewOutboxFolder() {
    for (int serial = 1;; ++serial) {
        Files::Path folder = Files::DataDir() / "outbox" / fmt::format("{}-{}", WallClock::UnixSeconds(), serial);
        if (!Files::Exists(folder)) return folder;
    }
}

Result PutIntoOutbox(const Target& target, const Content& content) {
    const JsonValue message = JsonValue::Object(
        {{"target", target.package}, {"text", content.text}, {"link", content.link}, {"file", content.fileName}});
    try {
        const Files::Path folder = NewOutboxFolder();
        if (!content.fileName.empty()) Files::Write(Files::Join(folder, content.fileName), content.fileBytes);
        Files::Write(folder / "share.json", message.ToJson());
        Log::Info("Shared to {}", folder.string());
        return Result::Shared;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return Result::NotShared;
    }
}

}  // namespace

bool TargetExists(const Target&) {
    return Environment::Get().shareOutcome != StandIns::ShareOutcome::AppMissing;
}

void Share(const Target& target, const Content& content, Done done) {
    const bool goesThrough = Environment::Get().shareOutcome == StandIns::ShareOutcome::Shared;
    const Result result = goesThrough ? PutIntoOutbox(target, content) : Result::NotShared;
    // The bind stores its own copy of the package name, so `target` may be gone when the callback
    // runs.
    if (done) MainQueue::Post(std::bind(std::move(done), result, target.package));
}

}  // namespace ShareSheet
