// The whole game without a window, on a stepped clock, played through the same input path as a finger.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "platform/json.h"

class Driver {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::filesystem::path settingsFile;
        PixelSize screen{1080, 1920};
        PixelSize window{540, 960};
        std::optional<unsigned> seed;
        std::optional<std::int64_t> clockStart;  ///< In seconds since 1970; absent for the time of the start.
        std::filesystem::path packageDir;        ///< Empty for the built package.
    };

    static constexpr float FRAME_SECONDS = 1.0f / 60;

    /// Throws as `Game` does.
    explicit Driver(const Options& given);
    ~Driver();

    /// One command of the protocol; the reply has "ok", "scene" and "faults", and "error" when it was refused.
    JsonValue Handle(const JsonValue& command);

    /// The reply to a line that was no command.
    JsonValue Refuse(const std::string& error) { return Reply(JsonValue::Object({{"ok", false}, {"error", error}})); }

    /// After "quit".
    bool HasQuit() const { return quit; }

    // The same for C++ callers: journeys, the gallery, the soak run and the benchmarks.

    /// Runs frames of 1/60 s, or of the rate set below; before each it lets transfers and decodes finish, unless `wait`
    /// is false. Returns the wall time of each frame in milliseconds.
    std::vector<double> Step(int frames = 1, bool wait = true, bool draw = false);
    /// For journeys that play at another rate; the protocol's frames stay 1/60 s.
    void SetFrameRate(float framesPerSecond) { frameSeconds = 1 / framesPerSecond; }
    void Touch(int finger, PlatformEvent::Type type, Vec2 position);
    /// Down, a frame, up, a frame.
    void Tap(Vec2 position);
    void QueueEvent(PlatformEvent::Type type);
    /// Every active node in drawing order.
    JsonValue Tree();
    struct Reachable {
        std::string name;
        Vec2 centre;
    };
    /// Every active node that a finger would reach, in drawing order: the tree's nodes with "hit", at less cost.
    std::vector<Reachable> ReachableNodes();
    void Screenshot(const std::filesystem::path& path);
    /// The first active node of that name with a hit at its centre, or absent.
    std::optional<Vec2> CentreOf(std::string_view name);
    /// A finger on it would reach it: it takes input, and the topmost hit at its centre is it or lies inside it. This
    /// is the tree's "hit".
    static bool Reaches(SceneNode& node);

    Game& GetGame() { return *game; }

private:
    JsonValue Reply(JsonValue reply);
    void SetDevice(const JsonValue& command);

    Options options;
    std::unique_ptr<Game> game;
    std::vector<PlatformEvent> queued;
    float frameSeconds = FRAME_SECONDS;
    bool quit = false;
};
