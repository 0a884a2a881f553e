// What the bake put into the content folder: packs and their prices, the daily rota, the levels, the public files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Catalog {
    struct Picture {
        std::string name, photo, thumbnail;
        int64_t size, thumbnailSize;
    };
    struct Pack {
        int64_t coin;
        std::map<std::string, Picture> pictures;  // By photo id.
    };
    struct Level {
        int64_t exp, bonus;
    };

    static Catalog Load(const std::filesystem::path& contentFolder);

    std::filesystem::path folder;
    std::set<std::string> files;        // Only these are served, so no request can name its way out of the folder.
    std::map<std::string, Pack> packs;  // By pack id.
    std::vector<Picture> daily;
    std::vector<Level> levels;  // From level 1 on.
};
