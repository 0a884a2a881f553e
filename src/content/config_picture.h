#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ConfigPicture;
using ConfigPicturePtr = std::shared_ptr<const ConfigPicture>;

/// A picture of a pack; the static side holds the picture tables loaded so far. Custom, daily and offline pictures get
/// a record that no table holds.
struct ConfigPicture {
    /// Replaces the pack's pictures. Throws `TableError`, and then changes nothing.
    static void Load(const std::string& packId, std::string_view bytes);
    static bool Loaded(const std::string& packId);

    /// Null for an unknown picture.
    static ConfigPicturePtr GetConfig(const std::string& packId, const std::string& photoId);
    /// In the order of their ids as numbers; nothing for a pack that is not loaded. Throws `TableError` when an id is
    /// no number.
    static std::optional<std::vector<ConfigPicturePtr>> GetPackConfig(const std::string& packId);

    std::string packId;
    std::string photoId;
    std::string thumbnail;
    std::int64_t thumbnail_size = 0;
    std::string desc;
};
