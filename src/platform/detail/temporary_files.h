#pragma once

#include <filesystem>
#include <string_view>

/// How the name of a file begins while it is being written.
constexpr std::string_view TEMPORARY_PREFIX = ".unfinished-";

inline bool IsTemporary(const std::filesystem::path& path) {
    return path.filename().native().starts_with(TEMPORARY_PREFIX);
}
