// Drawing: a frame of a thousand moving sprites, from the scene to the draw calls, before the card rasterises it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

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

    Bitmap picture{32, 32, true, std::vector<std::uint8_t>(32 * 32 * 4, 200)};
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
    double buildSeconds = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < SPRITES; ++i) {
            const float phase = static_cast<float>(frame + i) * 0.05f;
            nodes[i]->SetPosition(Vec2{540 + 500 * std::sin(phase * 0.7f), 960 + 900 * std::cos(phase * 1.3f)});
        }
        const auto start = std::chrono::steady_clock::now();
        list.Begin({0, 0, static_cast<float>(SCREEN.width), static_cast<float>(SCREEN.height)});
        for (SceneNode* top : engine.GetStage().TopLevelInDrawOrder()) list.AddTree(*top);
        const auto built = std::chrono::steady_clock::now();
        painter.PaintScreen(list, viewport);
        const auto submitted = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(submitted - start).count());
        buildSeconds += std::chrono::duration<double>(built - start).count();
        // Rasterising is not part of the figure, but must not pile up behind it either.
        painter.Finish();
    }
    state.counters["draw_calls"] = painter.TakeDrawCalls() / static_cast<double>(state.iterations());
    state.counters["build_ms"] = buildSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["target_ms"] = TARGET_MS;
    state.counters["target_draw_calls"] = 1;
}

BENCHMARK(BM_ThousandMovingSprites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
