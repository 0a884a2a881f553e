/*
 * Reads the baked catalog.json into a Catalog, with the library's macros mapping members to JSON
 * keys of the same name.
 */
#include "catalog.h"

#include <fstream>
#include <nlohmann/json.hpp>

// A listed member that is missing from the JSON makes get throw. The folder is not listed, so Load
// sets it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalog::Picture, name, photo, thumbnail, size, thumbnailSize)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalog::Pack, coin, pictures)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalog::Level, exp, bonus)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalog, files, packs, daily, levels)

Catalog Catalog::Load(const std::filesystem::path& contentFolder) {
    std::ifstream file(contentFolder / "catalog.json");
    if (!file) throw std::runtime_error("no content in " + contentFolder.string() + "; `./run build` bakes it");
    auto catalog = nlohmann::json::parse(file).get<Catalog>();
    catalog.folder = contentFolder;
    return catalog;
}
