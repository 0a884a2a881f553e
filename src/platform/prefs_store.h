#pragma once

#include <string>
#include <string_view>

/// Small values by key that outlive the run. They reach the disk on `Save`, on pause, and otherwise within a second of
/// a change. A key that is absent, or holds another type, reads as the fallback. Main thread only.
class PrefsStore {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes now. A failure is logged, and the write is tried again later.
    static void Save();
};
