// pelgrove-gallery: a screenshot of every screen and panel, at a phone's and at a tablet's size.
//
// What to show is listed in "scenes/gallery.yaml" (see gallery_states.h). The game runs against the local back end,
// in a data folder of its own.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "gallery_states.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app("Writes a screenshot of every screen and panel.");
    fs::path out = "build/gallery";
    std::string only;
    app.add_option("--out", out, "The folder for the pictures");
    app.add_option("--only", only, "Only the entries whose name contains this");
    CLI11_PARSE(app, argc, argv);
    try {
        const fs::path work = fs::temp_directory_path() / ("pelgrove-gallery-" + std::to_string(getpid()));
        fs::create_directories(out);
        LocalServer server(work / "server");
        const Data& list = Gallery::Entries();
        int shots = 0;
        for (const Gallery::Size& size : Gallery::Sizes()) {
            Gallery::Session session(work / "data", size, server);
            for (const Data* entry : list.Items()) {
                const std::string& name = entry->At("name").Text();
                if (!only.empty() && name.find(only) == std::string::npos) continue;
                const fs::path file = out / (name + "-" + size.name + ".png");
                session.Reach(*entry);
                session.GetDriver().Screenshot(file);
                std::cout << file.string() << "\n";
                ++shots;
            }
        }
        fs::remove_all(work);
        std::cout << shots << " screenshots in " << out.string() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pelgrove-gallery: " << error.what() << "\n";
        return 1;
    }
}
