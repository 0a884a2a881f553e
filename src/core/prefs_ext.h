#pragma once

#include <string_view>

#include "platform/prefs_store.h"

/// Booleans in the preferences, kept as 1 and 0.
namespace PrefsExt {

inline bool GetBool(std::string_view key, bool fallback) {
    return PrefsStore::GetInt(key, fallback ? 1 : 0) == 1;
}

inline void SetBool(std::string_view key, bool value) {
    PrefsStore::SetInt(key, value ? 1 : 0);
}

}  // namespace PrefsExt
