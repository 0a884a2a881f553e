// pelgrove-bake: turns the sources in assets/art into the pictures and sounds that the game ships with.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "map/world_map.h"
#include "pieces/piece_art.h"
#include "sound/clips.h"

namespace {

using std::filesystem::path;

constexpr const char* usage = R"(pelgrove-bake NODE_MODULES PACKAGE_FOLDER JOB, where JOB is one of
    atlas MANIFEST [SVG...]
    image SVG
    map MAP_YAML [SVG...]
    pieces
    sounds
)";

/// False when there is no such job.
bool Bake(const path& modules, const path& package, const std::string& job, const std::vector<path>& inputs) {
    // Comes before the jobs, since text in an SVG is laid out with whichever fonts are current
    // when it is rendered.
    Drawing::UseGameFonts(modules);
    if (job == "atlas" && !inputs.empty()) {
        // The first input is the manifest and the rest are SVG files. Its stem becomes the tag:
        // cards.yaml ends up as atlas/cards.png.
        BakeAtlas(ReadManifest(inputs[0], {inputs.begin() + 1, inputs.end()}, modules), inputs[0].stem(), package);
    } else if (job == "image" && inputs.size() == 1) {
        BakeImage(inputs[0], package);
    } else if (job == "map" && !inputs.empty()) {
        BakeWorldMap(inputs[0], modules, package);
    } else if (job == "pieces") {
        BakePieceArt(package);
    } else if (job == "sounds") {
        BakeSounds(package);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The count is tested first, so `argv[3]` exists; with exactly four arguments the input
        // list is empty. The exit code is 0 for success, 2 for a wrong command line and 1 for a
        // job that failed.
        if (argc >= 4 && Bake(argv[1], argv[2], argv[3], {argv + 4, argv + argc})) return 0;
        std::cerr << usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-bake: " << error.what() << '\n';
        return 1;
    }
}
