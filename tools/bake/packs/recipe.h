// What is to be baked: the pack list and the level list of assets/data.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// A square out of a source picture; the pack list explains the units.
struct Crop {
    double centreX, centreY, side;
};

/// A JPEG file among the served content.
struct BakedImage {
    std::string name;  // Without folder and extension.
    std::string path;
    size_t bytes = 0;
};

struct Picture {
    std::filesystem::path source;
    Crop crop;
    int pixels;
    std::string caption, author, licence;
    BakedImage photo, thumbnail;  // Known once the picture is baked.
};

struct Pack {
    int id;
    std::string tab;
    int coin;
    bool isNew, hd;
    double longitude, latitude;
    std::map<std::string, std::string> names;  // By language.
    std::vector<Picture> pictures;
};

struct Level {
    int number, exp, bonus;
    std::string illustration;
    unsigned colour;
    BakedImage stamp, thumbnail;  // Known once the stamp is baked.
};

struct Recipe {
    std::vector<Pack> packs;
    std::vector<Picture> daily;
    std::vector<Picture> showcase;
    std::vector<Level> levels;
};

Recipe ReadRecipe(const std::filesystem::path& dataFolder);
