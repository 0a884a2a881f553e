#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How often a pack is played; the static side holds the popularity table.
struct ConfigPackHot {
    /// Replaces the table. Throws `TableError`, and the rows before the bad one stay.
    static void Load(std::string_view bytes);
    static bool Loaded();

    static std::optional<ConfigPackHot> GetConfig(const std::string& packId);

    std::string packId;
    int hot = 0;
};
