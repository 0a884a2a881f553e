#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// A player level and its stamp; the static side holds the level table.
struct ConfigLevel {
    /// Replaces the table. Throws `TableError`, and the rows before the bad one stay.
    static void Load(std::string_view bytes);
    static bool Loaded();

    static std::optional<ConfigLevel> GetConfig(int level);
    /// The highest level ever loaded; 1 before any table.
    static int MAX_LEVEL();

    int level = 0;
    int exp = 0;  ///< The experience that fills this level.
    std::int64_t imageSize = 0;
    std::int64_t thumbnailSize = 0;
    int bonus = 0;  ///< Coins granted at the level-up.
};
