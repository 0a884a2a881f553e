// What the player sees when the game cannot start: one clear message that names the thing.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "app/game.h"
#include "engine/faults.h"
#include "platform/files.h"
#include "support/temp_dir.h"

using ::testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

class StartupTest : public ::testing::Test {
protected:
    // Puts the game's data under the test's own folder, fixes the seed and draws offscreen, so
    // that a test needs no display. Each test then changes the one option it is about.
    GameOptions Options() const {
        GameOptions options;
        options.platform.dataDir = data.Path() / "data";
        options.platform.unattended = true;
        options.platform.seed = 3;
        options.window = PixelSize{270, 480};
        options.mode = Window::Mode::Offscreen;
        return options;
    }

    /// A package like the built one, with the scenes folder its own, so that a test can break a scene.
    fs::path PackageWithScenes(int number) const {
        const fs::path package = data.Path() / ("package-" + std::to_string(number));
        fs::create_directories(package);
        // Everything but the scenes is linked rather than copied. The targets are made canonical
        // because a relative link would be resolved from the new package folder and lead nowhere.
        for (const auto& entry : fs::directory_iterator(Files::PackageDir())) {
            if (entry.path().filename() != "scenes")
                fs::create_symlink(fs::canonical(entry.path()), package / entry.path().filename());
        }
        // A real copy: writing through a link would change the built package itself.
        fs::copy(fs::canonical(Files::PackageDir() / "scenes"), package / "scenes", fs::copy_options::recursive);
        return package;
    }

    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a game reads it.
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    /// The message of what `Game` threw.
    std::string FailureOf(const GameOptions& options) {
        // Building the game is the whole trial. If it succeeds, the game is destroyed again and
        // the fixed text returned matches none of the expected messages, so the caller's check
        // fails.
        try {
            Game game(options);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    TempDir data;
};

TEST_F(StartupTest, TheTitleSceneStartsAndDrawsWithoutAFault) {
    Game game(Options());
    EXPECT_TRUE(game.Frame(1.0f / 60, {}, Game::Drawing::Always));
    EXPECT_GT(game.DrawCalls(), 0);
    EXPECT_TRUE(Faults::Take().empty());
}

TEST_F(StartupTest, BrokenOrMissingAssetsNameFileAndLine) {
    struct Case {
        const char* scene;
        const char* message;
    };
    const Case cases[] = {
        {"- name: [broken\n", "scenes/Loading.yaml:"},
        {"- name: a\n  Image: {sprite: ui/no-such-sprite}\n", "no-such-sprite"},
        {"- name: a\n  Image: {sprite: images/no-such-picture}\n", "no-such-picture"},
        {"- name: a\n  Widget: {}\n", "scenes/Loading.yaml:2: no component class \"Widget\""},
    };
    int number = 0;
    for (const Case& c : cases) {
        GameOptions options = Options();
        options.platform.packageDir = PackageWithScenes(++number);
        Write(options.platform.packageDir / "scenes/Loading.yaml", c.scene);
        EXPECT_THAT(FailureOf(options), HasSubstr(c.message)) << c.scene;
        // Removes the links themselves and not what they point to, so the built package stays
        // whole.
        fs::remove_all(options.platform.packageDir);
    }
}

TEST_F(StartupTest, ABrokenSettingsFileIsNamed) {
    GameOptions options = Options();
    options.platform.settingsFile = data.Path() / "settings.json";
    // The text ends after the colon, so the JSON object has neither a value nor a closing brace.
    Write(options.platform.settingsFile, "{\"ApiAuthToken\": ");
    EXPECT_THAT(FailureOf(options), HasSubstr("settings.json"));
}

TEST_F(StartupTest, ADataFolderThatCannotBeWrittenIsNamed) {
    GameOptions options = Options();
    // Linux lets nobody create a folder in /proc, not even root, so the case holds under any user.
    options.platform.dataDir = "/proc/pelgrove-cannot-be-here";
    EXPECT_THAT(FailureOf(options), HasSubstr("Cannot write to the data folder /proc/pelgrove-cannot-be-here"));
}

TEST_F(StartupTest, NoDisplayIsSaidPlainly) {
    const char* display = std::getenv("DISPLAY");
    // A copy, since the pointer from getenv may no longer be good once the environment changes.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    GameOptions options = Options();
    // The other tests run offscreen; a visible window is what makes the game need a display.
    options.mode = Window::Mode::Visible;
    EXPECT_THAT(FailureOf(options), HasSubstr("display"));
    if (display) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
