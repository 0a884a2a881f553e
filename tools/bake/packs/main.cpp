// Bakes what the local back end serves (pictures, stamps, tables) and the app package's default copies.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "../art/parallel.h"
#include "catalog.h"
#include "output.h"
#include "share_image.h"
#include "stamp.h"
#include "tables.h"

namespace {

namespace fs = std::filesystem;

// Thumbnails and the title's photos have sides that are not powers of two, like every other picture of the screens
// that show them: the software graphics driver builds a drawing program for each kind of texture that it samples,
// and a power-of-two side makes another kind, which the first frame of such a screen waits for.
constexpr int THUMBNAIL_PIXELS = 520;
constexpr int TITLE_PHOTO_PIXELS = 520;
constexpr int SHARE_IMAGE_PIXELS = 1080;
constexpr int STAMP_PIXELS = 768;
constexpr int STAMP_THUMBNAIL_PIXELS = 384;

void BakePicture(Picture& picture, OutputFolder& content) {
    const Photo square = LoadSquare(picture.source, picture.crop);
    if (gdk_pixbuf_get_width(square.get()) < picture.pixels) {
        throw std::runtime_error("the crop of " + picture.source.string() + " is too small to be sharp");
    }
    const Photo photo = Scaled(square, picture.pixels);
    picture.photo = content.WriteJpeg("photos", photo);
    picture.thumbnail = content.WriteJpeg("thumbnails", Scaled(photo, THUMBNAIL_PIXELS));
}

void BakeStamp(Level& level, const fs::path& artPackages, OutputFolder& content) {
    Sheet sheet(STAMP_PIXELS, artPackages);
    DrawStamp(sheet, level);
    const Photo stamp = sheet.ToPhoto();
    const std::string name = std::to_string(level.number);
    level.stamp = content.WriteJpeg("stamps/images", stamp, name);
    level.thumbnail = content.WriteJpeg("stamps/thumbnails", Scaled(stamp, STAMP_THUMBNAIL_PIXELS), name);
}

void BakeShowcase(const std::vector<Picture>& pictures, const fs::path& artPackages, OutputFolder& package) {
    std::vector<Photo> photos;
    for (const Picture& picture : pictures) {
        photos.push_back(Scaled(LoadSquare(picture.source, picture.crop), TITLE_PHOTO_PIXELS));
        package.WriteJpeg("images", photos.back(), "title-photo-" + std::to_string(photos.size()));
    }
    Sheet sheet(SHARE_IMAGE_PIXELS, artPackages);
    DrawShareImage(sheet, photos);
    package.WriteJpeg("data", sheet.ToPhoto(), "share-image");
}

nlohmann::ordered_json ReadJson(const fs::path& file) {
    return nlohmann::ordered_json::parse(std::ifstream(file));
}

void Bake(const fs::path& data, const fs::path& artPackages, const fs::path& contentRoot, const fs::path& packageRoot) {
    Recipe recipe = ReadRecipe(data);
    // Files that are named by their content would pile up from bake to bake.
    for (const char* folder : {"photos", "thumbnails"}) fs::remove_all(contentRoot / folder);
    OutputFolder content(contentRoot), package(packageRoot);

    std::vector<std::function<void()>> jobs{[&] { BakeShowcase(recipe.showcase, artPackages, package); }};
    for (Pack& pack : recipe.packs) {
        for (Picture& picture : pack.pictures) jobs.emplace_back([&] { BakePicture(picture, content); });
    }
    for (Picture& picture : recipe.daily) jobs.emplace_back([&] { BakePicture(picture, content); });
    for (Level& level : recipe.levels) jobs.emplace_back([&] { BakeStamp(level, artPackages, content); });
    ParallelFor(jobs.size(), [&](size_t job) { jobs[job](); });

    const auto serveAndPackage = [&](const std::string& path, const std::string& text) {
        content.Write(path, text);
        package.Write("data/" + path, text);
    };
    for (const Pack& pack : recipe.packs) content.Write(PictureTablePath(pack), PictureTable(pack));
    serveAndPackage("config/packs.txt", PackTable(recipe.packs));
    serveAndPackage("stamps/configs/level_v2.txt", LevelTable(recipe.levels));
    serveAndPackage("shape-probability.json", ReadJson(data / "shape-probability.json").dump());

    auto document = ReadJson(data / "version-document.json");
    document["ConfigVersion"] = content.Version();
    serveAndPackage("s2-version-googleplay.json", document.dump(2));
    content.Write("catalog.json", CatalogJson(recipe, content.Paths()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: pelgrove-bake-content DATA_DIR NODE_MODULES CONTENT_DIR PACKAGE_DIR\n";
        return 2;
    }
    try {
        Bake(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-bake-content: " << error.what() << '\n';
        return 1;
    }
}
