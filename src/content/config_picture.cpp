/*
 * Keeps the picture tables of packs for the current run, one ordered map per pack. A table is read
 * into a local map and put in place only when complete, so readers see either the former pictures
 * or the new ones. Single pictures are found by pack and photo id; the list of a whole pack is
 * sorted by number on each call.
 */
#include "content/config_picture.h"

#include <fmt/core.h>
#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/ordered_map.h"
#include "core/strings.h"
#include "core/tab_reader.h"
#include "engine/per_run.h"

namespace {

// By pack, then by photo id in the order of the table.
PerRun<std::unordered_map<std::string, OrderedMap<ConfigPicturePtr>>> configs;

}  // namespace

void ConfigPicture::Load(const std::string& packId, std::string_view bytes) {
    const TabReader table = TabReader::Load(bytes);
    OrderedMap<ConfigPicturePtr> pictures;
    for (int row = 0; row < table.Count(); ++row) {
        ConfigPicture picture;
        picture.packId = packId;
        picture.photoId = table.ReadString(row, "id");
        picture.thumbnail = table.ReadString(row, "thumbnail");
        picture.thumbnail_size = table.ReadLong(row, "thumbnail_size");
        picture.desc = table.ReadLines(row, "desc");
        // The key is taken first: the right side of an assignment is evaluated before the left, and would leave it
        // moved from.
        const std::string photoId = picture.photoId;
        // An id listed twice is no error: the later row replaces the earlier one.
        pictures[photoId] = std::make_shared<const ConfigPicture>(std::move(picture));
    }
    (*configs)[packId] = std::move(pictures);
}

// A table without rows counts as loaded too; `GetPackConfig` then returns an empty list and not
// `nullopt`.
bool ConfigPicture::Loaded(const std::string& packId) {
    return configs->contains(packId);
}

ConfigPicturePtr ConfigPicture::GetConfig(const std::string& packId, const std::string& photoId) {
    const auto pack = configs->find(packId);
    if (pack == configs->end()) return nullptr;
    const ConfigPicturePtr* found = pack->second.Find(photoId);
    return found ? *found : nullptr;
}

std::optional<std::vector<ConfigPicturePtr>> ConfigPicture::GetPackConfig(const std::string& packId) {
    const auto pack = configs->find(packId);
    if (pack == configs->end()) return std::nullopt;
    std::vector<std::pair<int, ConfigPicturePtr>> numbered;
    for (const auto& [id, picture] : pack->second) {
        // Ids are checked here and not in `Load`, so `GetConfig` finds a picture whose id is no
        // number, while one such id makes the list of its whole pack throw.
        const std::optional<int> number = Strings::ParseInt(id);
        if (!number) throw TableError(fmt::format("The photo id \"{}\" of pack {} is no number", id, packId));
        numbered.emplace_back(*number, picture);
    }
    // Sorting by number puts 2 before 10, where sorting as text would not. Ids with equal numbers
    // keep the order of the table.
    std::ranges::stable_sort(numbered, {}, &std::pair<int, ConfigPicturePtr>::first);
    std::vector<ConfigPicturePtr> ordered;
    ordered.reserve(numbered.size());
    for (auto& [number, picture] : numbered) ordered.push_back(std::move(picture));
    return ordered;
}
