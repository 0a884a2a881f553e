/*
 * Turns baked packs, pictures and levels into text tables with a header line and one line per
 * entry. Row builds every line, so the order of the cells in a header and in its rows has to be
 * kept equal by hand. PackTable names each pack's picture table through PictureTablePath, which
 * links the two kinds.
 */
#include "tables.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// This order sets both the header's language columns and the cells below them. English is absent
// because it fills the name column.
constexpr const char* TRANSLATIONS[] = {"simplified_chinese",
                                        "traditional_chinese",
                                        "spanish",
                                        "russian",
                                        "german",
                                        "french",
                                        "turkish",
                                        "korean",
                                        "italian",
                                        "japanese",
                                        "portuguese"};

// The world map is a Miller projection with its origin at the bottom left.
constexpr double MAP_WIDTH = 4096, MAP_HEIGHT = 2304;
constexpr double MAP_WEST = -170, MAP_SOUTH = -58, MAP_NORTH = 80;  // Degrees.

long MapX(double longitude) {
    // Adding 360 keeps fmod's argument positive for longitudes from -180 up. Longitude 0 gives 170
    // / 360 * 4096, rounded to 1934, and -175 wraps round to 4039 near the right edge.
    return std::lround(std::fmod(longitude - MAP_WEST + 360, 360) / 360 * MAP_WIDTH);
}

long MapY(double latitude) {
    // Miller's outer factor of 1.25 is left out, because it cancels in the ratio below.
    const auto miller = [](double degrees) { return std::asinh(std::tan(0.8 * degrees * std::numbers::pi / 180)); };
    // Latitude -58 gives 0, the equator 886 and 80 gives 2304. Nothing is clamped, so a place
    // outside that span lands off the map.
    return std::lround((miller(latitude) - miller(MAP_SOUTH)) / (miller(MAP_NORTH) - miller(MAP_SOUTH)) * MAP_HEIGHT);
}

// Cells are written as they are, so one that holds tabs fills several columns; PackTable passes
// its translations that way.
template <class... Cells>
std::string Row(const Cells&... cells) {
    const std::string texts[] = {fmt::format("{}", cells)...};
    return fmt::format("{}\n", fmt::join(texts, "\t"));
}

// The reference points into the pack, so it is valid no longer than the pack's names.
const std::string& NameOf(const Pack& pack, const std::string& language) {
    const auto name = pack.names.find(language);
    if (name == pack.names.end()) throw std::runtime_error(fmt::format("pack {} has no {} name", pack.id, language));
    return name->second;
}

}  // namespace

std::string PackTable(const std::vector<Pack>& packs) {
    std::string table =
        Row("$id", "name", "x", "y", "coin", "store_tab", "place_mark", "place_mark_size", "pack_config", "photo_count",
            "thumbnail", "thumbnail_size", "new", "hd", fmt::format("{}", fmt::join(TRANSLATIONS, "\t")));
    for (const Pack& pack : packs) {
        std::vector<std::string> names;
        for (const char* language : TRANSLATIONS) names.push_back(NameOf(pack, language));
        // The first picture serves as the cover, for the place mark and the thumbnail alike; a
        // pack without pictures makes at() throw.
        const BakedImage& cover = pack.pictures.at(0).thumbnail;
        // The flags go through int because fmt would print a bool as true or false, not 1 or 0.
        table += Row(pack.id, NameOf(pack, "english"), MapX(pack.longitude), MapY(pack.latitude), pack.coin, pack.tab,
                     cover.path, cover.bytes, PictureTablePath(pack), pack.pictures.size(), cover.path, cover.bytes,
                     int{pack.isNew}, int{pack.hd}, fmt::format("{}", fmt::join(names, "\t")));
    }
    return table;
}

std::string PictureTable(const Pack& pack) {
    std::string table = Row("$id", "thumbnail", "thumbnail_size", "desc");
    int id = 0;
    for (const Picture& picture : pack.pictures) {
        // Ids start at 1 in each pack and follow the order of the pictures. The doubled backslash
        // writes a backslash and an n, not a line break, which keeps the row on one line.
        table += Row(++id, picture.thumbnail.path, picture.thumbnail.bytes,
                     fmt::format("{}\\n{} · {}", picture.caption, picture.author, picture.licence));
    }
    return table;
}

std::string PictureTablePath(const Pack& pack) {
    return fmt::format("config/packs/{}.txt", pack.id);
}

// The sizes are in bytes, those of the stamp and of its thumbnail.
std::string LevelTable(const std::vector<Level>& levels) {
    std::string table = Row("$level", "exp", "image_size", "thumbnail_size", "bonus");
    for (const Level& level : levels) {
        table += Row(level.number, level.exp, level.stamp.bytes, level.thumbnail.bytes, level.bonus);
    }
    return table;
}
