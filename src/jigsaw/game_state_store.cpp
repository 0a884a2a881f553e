/*
 * Wraps file operations on board texts: each call builds its path in the save folder from the key
 * and turns a FileError into a log line, so that error does not reach the caller.
 */
#include "jigsaw/game_state_store.h"

#include "platform/files.h"
#include "platform/log.h"

namespace {

Files::Path Folder() {
    return Files::Join(Files::DataDir(), "save_data");
}

}  // namespace

namespace GameStateStore {

void Save(std::string_view text, std::string_view key) {
    try {
        Files::Write(Files::Join(Folder(), key), text);
    } catch (const FileError& error) {
        Log::Error("The board {} was not saved: {}", key, error.what());
    }
}

std::optional<std::string> Load(std::string_view key) {
    try {
        return Files::ReadIfExists(Files::Join(Folder(), key));
    } catch (const FileError& error) {
        Log::Error("The board {} cannot be read: {}", key, error.what());
        // The caller gets an empty optional here; the log line alone tells why.
        return std::nullopt;
    }
}

void Remove(std::string_view key) {
    try {
        Files::Remove(Files::Join(Folder(), key));
    } catch (const FileError& error) {
        Log::Error("The board {} was not deleted: {}", key, error.what());
    }
}

}  // namespace GameStateStore
