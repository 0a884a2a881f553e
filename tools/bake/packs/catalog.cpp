/*
 * Turns the recipe and the list of served paths into the catalogue's JSON text. It reads the paths
 * and sizes of photos and thumbnails, so the pictures must be baked first.
 */
#include "catalog.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

Json Describe(const Picture& picture) {
    return {{"name", picture.photo.name},
            {"photo", picture.photo.path},
            {"size", picture.photo.bytes},
            {"thumbnail", picture.thumbnail.path},
            {"thumbnailSize", picture.thumbnail.bytes}};
}

/// Takes one picture from each source in turn, so that neighbouring days differ in theme. Priced packs give none away.
Json DailyRota(const Recipe& recipe) {
    std::vector<const std::vector<Picture>*> sources{&recipe.daily};
    for (const Pack& pack : recipe.packs) {
        if (pack.coin == 0) sources.push_back(&pack.pictures);
    }
    Json rota = Json::array();
    // Round n takes picture n of each source that still has one, and a round that adds nothing
    // ends the rota. Sources A with two pictures and B with one give A0, B0, A1.
    for (size_t round = 0;; ++round) {
        const size_t before = rota.size();
        for (const auto* pictures : sources) {
            if (round < pictures->size()) rota.push_back(Describe((*pictures)[round]));
        }
        if (rota.size() == before) return rota;
    }
}

}  // namespace

std::string CatalogJson(const Recipe& recipe, const std::vector<std::string>& servedPaths) {
    Json catalog = {{"files", servedPaths}, {"daily", DailyRota(recipe)}};
    for (const Pack& pack : recipe.packs) {
        Json& entry = catalog["packs"][std::to_string(pack.id)];
        entry["coin"] = pack.coin;
        // Picture ids count from 1 by position, so reordering a pack's pictures changes their ids.
        int id = 0;
        for (const Picture& picture : pack.pictures) entry["pictures"][std::to_string(++id)] = Describe(picture);
    }
    for (const Level& level : recipe.levels) catalog["levels"].push_back({{"exp", level.exp}, {"bonus", level.bonus}});
    return catalog.dump(1);
}
