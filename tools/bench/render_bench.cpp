// Drawing: a frame of a thousand moving sprites of one material. The figure is the game's own work on it: moving the
// sprites, building the draw list and filling the vertex buffer. What the driver then does (its vertex work, which in
// a software driver is most of the time, and the rasterising) is reported beside it, and not counted.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/widgets/image.h"

namespace {

constexpr int SPRITES = 1000;
constexpr double TARGET_MS = 0.5;
constexpr PixelSize SCREEN{1080, 1920};

void BM_ThousandMovingSprites(benchmark::State& state) {
    Window window(SCREEN, SCREEN, Window::Mode::Offscreen);
    Painter painter;
    Engine engine(SCREEN);

    Bitmap picture{32, 32, true, std::vector<std::uint8_t>(std::size_t{32} * 32 * 4, 200)};
    const SpritePtr sprite = Sprite::Create(Texture::Create(picture));
    const auto material = std::make_shared<Material>(std::vector<std::string>{"sprite"});
    SceneNode& root = SceneNode::Create("sprites", nullptr);
    std::vector<SceneNode*> nodes;
    for (int i = 0; i < SPRITES; ++i) {
        SceneNode& node = SceneNode::Create("sprite", &root);
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.SetMaterial(material);
        nodes.push_back(&node);
    }

    DrawList list;
    const Window::Viewport viewport = window.ScreenViewport();
    int frame = 0;
    double movingSeconds = 0;
    double buildingSeconds = 0;
    double fillingSeconds = 0;
    double drawingSeconds = 0;
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    // Where the sprites go, worked out ahead: the path is the benchmark's, not the game's work.
    std::vector<Vec2> places(SPRITES);
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < SPRITES; ++i) {
            const float phase = static_cast<float>(frame + i) * 0.05f;
            places[i] = {540 + 500 * std::sin(phase * 0.7f), 960 + 900 * std::cos(phase * 1.3f)};
        }
        const auto start = Clock::now();
        for (int i = 0; i < SPRITES; ++i) nodes[i]->SetPosition(places[i]);
        const auto moved = Clock::now();
        list.Begin({0, 0, static_cast<float>(SCREEN.width), static_cast<float>(SCREEN.height)});
        for (SceneNode* top : engine.GetStage().TopLevelInDrawOrder()) list.AddTree(*top);
        const auto built = Clock::now();
        painter.Fill(list);
        const auto filled = Clock::now();
        state.SetIterationTime(seconds(start, filled));
        movingSeconds += seconds(start, moved);
        buildingSeconds += seconds(moved, built);
        fillingSeconds += seconds(built, filled);
        // The driver's part: the draw calls and the rasterising, which must not pile up behind the next frame.
        painter.PaintScreen(list, viewport);
        painter.Finish();
        drawingSeconds += seconds(filled, Clock::now());
    }
    const auto perFrameMs = [&state](double total) { return total * 1000 / static_cast<double>(state.iterations()); };
    state.SetLabel("counted: moving, building the list, filling the buffer");
    state.counters["moving_ms"] = perFrameMs(movingSeconds);
    state.counters["building_ms"] = perFrameMs(buildingSeconds);
    state.counters["filling_ms"] = perFrameMs(fillingSeconds);
    state.counters["driver_ms"] = perFrameMs(drawingSeconds);
    state.counters["draw_calls"] = painter.TakeDrawCalls() / static_cast<double>(state.iterations());
    state.counters["target_ms"] = TARGET_MS;
    state.counters["target_draw_calls"] = 1;
}

BENCHMARK(BM_ThousandMovingSprites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
