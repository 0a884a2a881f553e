/*
 * Turns each report into one line of JSON, appended to a text in memory that `DeferredFile` is
 * told has changed. The text starts with what the file held from earlier runs. The user and the
 * custom keys live only in memory, so they have to be set again in each run.
 */
#include "platform/phone/analytics.h"

#include <sstream>

#include "platform/detail/deferred_file.h"
#include "platform/detail/threads.h"
#include "platform/unicode.h"
#include "platform/wall_clock.h"

namespace Analytics {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 256 << 10;
constexpr int MAX_MESSAGE_LENGTH = 4096;

class Journal final : public DeferredFile<Journal> {
public:
    Journal() : DeferredFile("analytics.jsonl") {
        try {
            lines = Files::ReadIfExists(path).value_or("");
            // Cuts after the last line end. Without any, `rfind` gives `npos`, which plus one
            // wraps to 0, and the whole text goes.
            lines.erase(lines.rfind('\n') + 1);  // A last line without its end would spoil the next.
        } catch (const FileError& error) {
            Log::Warning("{}", error.what());
        }
    }

    // Flushed here, while `lines` and this class's `Content` still exist; in the base's destructor
    // both would be gone.
    ~Journal() override { Flush(); }

    void Append(std::string_view type, std::initializer_list<JsonValue::Member> details) {
        JsonValue record = JsonValue::Object({{"time", WallClock::UnixSeconds()}, {"type", type}});
        if (!userId.empty()) record.Set("user", userId);
        for (const auto& [key, value] : details) record.Set(key, value);
        lines.append(record.ToJson()).push_back('\n');
        // Beyond 256 KiB, drops everything up to the first line end within the last 128 KiB.
        // Halving makes trims rare, and cutting at a line end keeps the first record whole. The
        // search always succeeds, since the text ends with a line end.
        if (lines.size() > MAX_FILE_BYTES) lines.erase(0, lines.find('\n', lines.size() - MAX_FILE_BYTES / 2) + 1);
        MarkChanged();
    }

    std::string Content() const override { return lines; }

    std::string userId;
    JsonValue customKeys = JsonValue::Object();

private:
    std::string lines;
};

JsonValue::Member Message(std::string_view text) {
    return {"message", Unicode::Utf16Prefix(text, MAX_MESSAGE_LENGTH)};
}

}  // namespace

void CheckDependencies(std::function<void(DependencyStatus)> done) {
    Threads::Get().RunOnPhoneThread(std::bind(std::move(done), DependencyStatus::Available));
}

void SetUserId(std::string_view userId) {
    Journal::Get().userId = userId;
}

void LogEvent(std::string_view name, const Parameters& parameters) {
    JsonValue values = JsonValue::Object();
    for (const auto& [key, value] : parameters) values.Set(key, value);
    Journal::Get().Append("event", {{"name", name}, {"parameters", values}});
}

void SetCustomKey(std::string_view key, std::string_view value) {
    Journal::Get().customKeys.Set(key, value);
}

void CrashLog(std::string_view message) {
    Journal::Get().Append("log", {Message(message)});
}

void LogException(std::string_view message) {
    // The keys are copied into the record, so later changes do not alter it.
    Journal::Get().Append("exception", {Message(message), {"keys", Journal::Get().customKeys}});
}

std::vector<JsonValue> Records() {
    std::vector<JsonValue> records;
    std::istringstream lines(Journal::Get().Content());
    // Throws `JsonError` if a line kept from the file is no JSON.
    for (std::string line; std::getline(lines, line);) records.push_back(JsonValue::Parse(line));
    return records;
}

}  // namespace Analytics

std::unique_ptr<Service> StartAnalytics() {
    return std::make_unique<Analytics::Journal>();
}
