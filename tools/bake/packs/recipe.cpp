/*
 * Reads packs.yaml and levels.yaml into a Recipe. Packs are read before the showcase, which refers
 * to their pictures. Required fields are converted without a default, so a missing or malformed
 * one throws and ends the reading.
 */
#include "recipe.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int PHOTO_PIXELS = 1024;
constexpr int HD_PHOTO_PIXELS = 2048;

std::vector<Picture> ReadPictures(const YAML::Node& list, int pixels) {
    std::vector<Picture> pictures;
    for (const auto& node : list) {
        // A list of three numbers in the order centreX, centreY, side.
        const YAML::Node crop = node["crop"];
        pictures.push_back({.source = node["source"].as<std::string>(),
                            .crop = {crop[0].as<double>(), crop[1].as<double>(), crop[2].as<double>()},
                            .pixels = pixels,
                            .caption = node["caption"].as<std::string>(),
                            .author = node["author"].as<std::string>(),
                            .licence = node["licence"].as<std::string>()});
    }
    return pictures;
}

Pack ReadPack(const YAML::Node& node) {
    // Read ahead of the rest because it also decides the pixel size of all the pack's pictures.
    const bool hd = node["hd"].as<bool>(false);
    return {.id = node["id"].as<int>(),
            .tab = node["tab"].as<std::string>(),
            .coin = node["coin"].as<int>(0),
            .isNew = node["new"].as<bool>(false),
            .hd = hd,
            .longitude = node["place"][0].as<double>(),
            .latitude = node["place"][1].as<double>(),
            .names = node["names"].as<std::map<std::string, std::string>>(),
            .pictures = ReadPictures(node["pictures"], hd ? HD_PHOTO_PIXELS : PHOTO_PIXELS)};
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& dataFolder) {
    Recipe recipe;
    const YAML::Node list = YAML::LoadFile(dataFolder / "packs.yaml");
    for (const auto& node : list["packs"]) recipe.packs.push_back(ReadPack(node));
    recipe.daily = ReadPictures(list["daily"], PHOTO_PIXELS);
    for (const auto& node : list["showcase"]) {
        // Each showcase entry is a pair: a pack id and a picture position counted from 1.
        const auto pack = std::ranges::find(recipe.packs, node[0].as<int>(), &Pack::id);
        if (pack == recipe.packs.end()) throw std::runtime_error("the showcase names an unknown pack");
        // Stores a copy, so baking the pack's own picture later leaves this one unchanged. A
        // position of 0 wraps to a huge index, which at() rejects like any other outside the pack.
        recipe.showcase.push_back(pack->pictures.at(node[1].as<size_t>() - 1));
    }
    for (const auto& node : YAML::LoadFile(dataFolder / "levels.yaml")) {
        // The number is the position in the file, counted from 1, so inserting a level renumbers
        // those after it.
        recipe.levels.push_back({.number = static_cast<int>(recipe.levels.size()) + 1,
                                 .exp = node["exp"].as<int>(),
                                 .bonus = node["bonus"].as<int>(),
                                 .illustration = node["stamp"].as<std::string>(),
                                 .colour = node["colour"].as<unsigned>()});
    }
    return recipe;
}
