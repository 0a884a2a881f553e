// pelgrove-gallery: a screenshot of every screen and panel, at a phone's and at a tablet's size.
//
// What to show is listed in "scenes/gallery.yaml": each entry names a scene, and may open a template over it or go
// there by taps on named nodes. The game runs against the local back end, in a data folder of its own.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "driver.h"
#include "engine/scene/component_class.h"
#include "engine/scene/data.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "local_server.h"
#include "platform/files.h"
#include "sign_in.h"

namespace fs = std::filesystem;

namespace {

struct Size {
    const char* name;
    PixelSize screen;
    PixelSize window;
};

constexpr Size SIZES[] = {
    {"phone", {1080, 1920}, {540, 960}},
    {"tall", {1080, 2400}, {540, 1200}},
    {"tablet", {1536, 2048}, {768, 1024}},
};

constexpr int SETTLE_FRAMES = 90;  // Long enough for every opening animation.

/// Calls "Class::Handler" on every running component of that class, as the game would, with the entry's value.
void Call(const Data& handler, const Data* value) {
    const std::string& name = handler.Text();
    const auto colons = name.find("::");
    if (colons == std::string::npos) handler.Fail("a handler is named Class::Method");
    EventValue argument;
    if (value) argument.number = std::stod(value->Text());
    bool called = false;
    for (Component* component : Scenes::FindAll<Component>()) {
        const ComponentClass* type = component->Class();
        if (!type || type->name != name.substr(0, colons)) continue;
        for (const auto& each : type->handlers) {
            if (each.name != name.substr(colons + 2)) continue;
            each.call(*component, argument);
            called = true;
        }
    }
    if (!called) handler.Fail("nothing running has the handler " + name);
}

/// Goes where the entry says and takes its picture.
void Shoot(Driver& driver, const Data& entry, const fs::path& file) {
    const std::string& scene = entry.At("scene").Text();
    Scenes::Load(scene);
    driver.Step(SETTLE_FRAMES);
    if (const Data* taps = entry.Find("taps")) {
        for (const Data* name : taps->Items()) {
            const auto centre = driver.CentreOf(name->Text());
            if (!centre) name->Fail("nothing named \"" + name->Text() + "\" can be tapped in " + scene);
            driver.Tap(*centre);
            driver.Step(SETTLE_FRAMES);
        }
    }
    if (const Data* panel = entry.Find("template")) {
        Scenes::LoadTemplate(panel->Text(), nullptr);
        driver.Step();
    }
    if (const Data* call = entry.Find("call")) Call(call->At("handler"), call->Find("value"));
    if (entry.Find("template") || entry.Find("call")) driver.Step(SETTLE_FRAMES);
    driver.Screenshot(file);
}

}  // namespace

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
        const Data& list = Data::Load("scenes/gallery.yaml");
        int shots = 0;
        for (const Size& size : SIZES) {
            fs::remove_all(work / "data");
            Driver::Options options;
            options.dataDir = work / "data";
            options.settingsFile = server.SettingsFile();
            options.screen = size.screen;
            options.window = size.window;
            options.seed = 1;
            server.AimGameAt(options.dataDir);
            Driver driver(options);
            driver.Step(SETTLE_FRAMES);
            // The later screens need a player, as the title screen's login gives one.
            Scenes::Load("World");
            driver.Step();
            SignIn(server);
            for (const Data* entry : list.Items()) {
                const std::string& name = entry->At("name").Text();
                if (!only.empty() && name.find(only) == std::string::npos) continue;
                const fs::path file = out / (name + "-" + size.name + ".png");
                Shoot(driver, *entry, file);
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
