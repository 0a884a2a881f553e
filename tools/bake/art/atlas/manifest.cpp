/*
 * Builds the sprite list of an atlas from SVG files and a YAML manifest. The SVG files come first,
 * each named by its stem; manifest entries then either adjust one of them or import a glyph or
 * emoji under a new name. Each rule is checked through `Require`, whose bare complaint
 * `ReadManifest` catches and rethrows with the place in the manifest.
 */
#include "atlas/manifest.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "file_io.h"

namespace {

constexpr int defaultGlyphSize = 96;
constexpr int defaultEmojiSize = 192;

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Drawing Import(const YAML::Node& entry, const std::filesystem::path& modules) {
    // The size is optional, and the fallback depends on the kind of art. If an entry has both
    // keys, `glyph` wins.
    const auto size = [&](int usual) { return entry["size"] ? entry["size"].as<int>() : usual; };
    if (entry["glyph"]) return Drawing::Glyph(modules, entry["glyph"].as<std::string>(), size(defaultGlyphSize));
    return Drawing::Emoji(modules, entry["emoji"].as<std::string>(), size(defaultEmojiSize));
}

std::array<int, 4> ReadBorder(const YAML::Node& node, const Drawing& drawing) {
    std::array<int, 4> border;
    // One number stands for all four sides; otherwise the node must be a list of exactly four, or
    // the conversion throws.
    if (node.IsScalar()) {
        border.fill(node.as<int>());
    } else {
        border = node.as<std::array<int, 4>>();
    }
    const auto [left, bottom, right, top] = border;
    // Opposite sides may meet but not overlap: a sprite 64 wide accepts a border of 32, as 32 + 32
    // = 64, and refuses 33.
    Require(std::ranges::min(border) >= 0 && left + right <= drawing.width && bottom + top <= drawing.height,
            "the border does not fit the sprite");
    return border;
}

void ApplyEntry(const std::string& name, const YAML::Node& entry, const std::filesystem::path& modules,
                std::vector<SpriteSource>& sprites) {
    static const std::set<std::string> knownKeys{"glyph", "emoji", "size", "border", "resolution"};
    Require(entry.IsMap(), "an entry is a map, such as {border: 32}");
    for (const auto& field : entry) {
        // Without this check a misspelt key would be ignored and its setting silently lost.
        Require(knownKeys.contains(field.first.Scalar()), "unknown key " + field.first.Scalar());
    }

    auto sprite = std::ranges::find(sprites, name, &SpriteSource::name);
    if (entry["glyph"] || entry["emoji"]) {
        Require(sprite == sprites.end(), "the name is taken");
        // The insertion may move the vector's contents, so `sprite` has to be taken anew from its
        // result.
        sprite = sprites.insert(sprites.end(), {name, Import(entry, modules)});
    } else {
        Require(sprite != sprites.end(), "no SVG file has this name");
        Require(!entry["size"], "an SVG file states its own size");
    }
    if (entry["border"]) sprite->border = ReadBorder(entry["border"], sprite->drawing);
    if (entry["resolution"]) sprite->resolution = entry["resolution"].as<double>();
    Require(sprite->resolution > 0 && sprite->drawing.width > 0, "size and resolution must be above zero");
}

}  // namespace

std::vector<SpriteSource> ReadManifest(const std::filesystem::path& manifest,
                                       const std::vector<std::filesystem::path>& svgFiles,
                                       const std::filesystem::path& modules) {
    std::vector<SpriteSource> sprites;
    sprites.reserve(svgFiles.size());
    for (const auto& file : svgFiles) sprites.push_back({file.stem().string(), Drawing::FromFile(file)});

    // Stays empty until the first entry, so an unreadable or malformed manifest is reported by its
    // path alone. Later it reads like ":3: card"; the parser counts lines from zero, hence the +
    // 1.
    std::string place;
    try {
        for (const auto& entry : YAML::Load(ReadFile(manifest))) {
            const std::string& name = entry.first.Scalar();
            place = ":" + std::to_string(entry.first.Mark().line + 1) + ": " + name;
            ApplyEntry(name, entry.second, modules, sprites);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(manifest.string() + place + ": " + error.what());
    }
    // Makes the order independent of how the files were passed and where entries stand in the
    // manifest.
    std::ranges::sort(sprites, {}, &SpriteSource::name);
    return sprites;
}
