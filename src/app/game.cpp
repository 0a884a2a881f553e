#include "app/game.h"

#include <algorithm>

#include "actions/action_manager.h"
#include "app/component_list.h"
#include "engine/assets.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_drawing.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/register.h"

namespace {

constexpr const char* FIRST_SCENE = "Loading";

constexpr int PICTURE_SIDE = 40;

std::vector<std::uint8_t> White(int side) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 255);
}

/// A transparent quad of each kind that the first frames draw: text, and a picture. The graphics driver builds a
/// program for each at its first draw, which takes a software driver some 60-110 ms apiece on a machine's first
/// start (later starts find them in its cache).
struct DriverWarmUp {
    TexturePtr grey = Texture::CreateGrey(1, 1);
    // Sides that are not powers of two, and smaller levels, as the game's pictures have: the driver builds another
    // program for each kind of texture.
    TexturePtr picture = Texture::Create(Bitmap{PICTURE_SIDE, PICTURE_SIDE, true, White(PICTURE_SIDE)});
    DrawList list;

    explicit DriverWarmUp(Vec2 screen) {
        list.Begin({0, 0, screen.x, screen.y});
        Text::AddWarmUp(list, *grey);
        list.Use(nullptr, picture.get());
        list.AddRect({}, Rect{0, 0, 1, 1}, {0, 0}, {0, 0}, 0);
    }
};

/// The screen's nodes as they are drawn.
void FillList(DrawList& list, Stage& stage) {
    const Vec2 screen = stage.ScreenSize();
    list.Begin({0, 0, screen.x, screen.y});
    for (SceneNode* node : stage.TopLevelInDrawOrder()) list.AddTree(*node);
}

}  // namespace

Game::Game(const GameOptions& options)
    : platform(std::make_unique<Platform>(options.platform)),
      engine(std::make_unique<Engine>(options.platform.screen)) {
    RegisterEngineComponents();
    RegisterGameComponents();
    Stage& stage = engine->GetStage();
    stage.afterSceneSwap = [] { Assets::ReleaseUnused(); };
    engine->draw = [this] { Draw(); };
    engine->afterUpdates = [](float seconds) { Actions::ActionManager::Step(seconds); };

    // While a thread of its own gets the graphics driver ready, this one builds the title and its first frame; the
    // title's pictures decode on the workers meanwhile. Whatever draws first waits for it.
    window = std::make_unique<Window>(options.platform.screen, options.window, options.mode);
    auto warmUp = std::make_shared<DriverWarmUp>(stage.ScreenSize());
    window->LetGoOfContext();
    auto made = std::async(std::launch::async, [this, warmUp, viewport = window->ScreenViewport()] {
        window->TakeContext();
        try {
            painter = std::make_unique<Painter>();
            painter->WarmUp(warmUp->list, viewport);
            painter->Finish();
        } catch (...) {
            window->LetGoOfContext();
            throw;
        }
        // Its textures go while the context is still here.
        warmUp->list = DrawList();
        warmUp->grey.reset();
        warmUp->picture.reset();
        window->LetGoOfContext();
    });
    Painter::MadeAside(std::move(made), [this] { window->TakeContext(); });
    try {
        stage.RequestScene(FIRST_SCENE);
        stage.EndFrame();
    } catch (...) {
        // The context comes back, so that the painter goes as it came.
        try {
            Painter::AwaitAside();
        } catch (const std::exception&) {
            // The title's own error is the one to tell.
        }
        throw;
    }
}

Game::~Game() {
    try {
        Painter::AwaitAside();
    } catch (const std::exception&) {
        // It failed where the first frame would have said so; there is nothing left to draw.
    }
    engine.reset();
    // Pictures that stay cached would keep their place on a graphics context that goes with the window.
    Assets::ReleaseUnused();
    screen.reset();
    painter.reset();
    window.reset();
    platform.reset();
}

bool Game::Frame(float seconds, const std::vector<PlatformEvent>& events, Drawing how) {
    std::vector<PlatformEvent> forEngine;
    for (const PlatformEvent& event : events) {
        switch (event.type) {
            case PlatformEvent::Type::Pause:
                SetPaused(true);
                break;
            case PlatformEvent::Type::Resume:
                SetPaused(false);
                break;
            case PlatformEvent::Type::Redraw:
                windowStale = true;
                break;
            default:
                forEngine.push_back(event);
        }
    }
    drawing = how;
    drewThisFrame = false;
    engine->Frame(seconds, forEngine, platform->Poll(seconds));
    return drewThisFrame;
}

void Game::SetPaused(bool paused) {
    engine->SetPaused(paused);
    platform->SetPaused(paused);
}

void Game::Draw() {
    if (drawing == Drawing::Skip) return;
    // Cameras first: what they draw into may show on the screen.
    for (const Ref<Camera>& camera : Camera::Running()) {
        if (camera && camera->IsRunning()) camera->Render();
    }
    if (!screen) {
        screen = std::make_unique<ScreenDrawing>(window->KeepsFrame() ? ScreenDrawing::Keeping::InWindow
                                                                      : ScreenDrawing::Keeping::InTexture);
    }
    auto list = screen->TakeList();
    FillList(*list, engine->GetStage());
    Painter::AwaitAside();
    // A frame that looks like the last one is not drawn again, so that a still screen costs next to nothing.
    const auto how =
        drawing == Drawing::IfChanged && !windowStale ? ScreenDrawing::Redraw::IfChanged : ScreenDrawing::Redraw::Whole;
    if (!screen->Draw(*painter, std::move(list), window->ScreenViewport(), how)) return;
    window->Present(screen->LastBoxes() ? &*screen->LastBoxes() : nullptr);
    drawCalls = painter->TakeDrawCalls();
    windowStale = false;
    drewThisFrame = true;
}

Bitmap Game::Shown() {
    Painter::AwaitAside();
    if (!screen) return Capture(window->ScreenViewport().size);
    return screen->Shown(*painter, window->ScreenViewport());
}

Bitmap Game::RedrawnWhole() {
    Painter::AwaitAside();
    if (!screen) return Capture(window->ScreenViewport().size);
    return screen->RedrawnWhole(*painter, window->ScreenViewport());
}

bool Game::LastFrameWasPartial() const {
    return screen && screen->LastBoxes().has_value();
}

double Game::RedrawnShare() const {
    if (!drewThisFrame) return 0;
    if (!screen->LastBoxes()) return 1;
    const PixelSize size = window->ScreenViewport().size;
    long area = 0;
    for (const PixelBox& box : *screen->LastBoxes()) area += box.Area();
    return std::min(1.0, double(area) / std::max(1.0, double(size.width) * size.height));
}

void Game::KeepFrameInTexture() {
    screen = std::make_unique<ScreenDrawing>(ScreenDrawing::Keeping::InTexture);
}

void Game::FinishDrawing() {
    Painter::AwaitAside();
    painter->Finish();
}

Bitmap Game::Capture(PixelSize size) {
    DrawList list;
    FillList(list, engine->GetStage());
    Painter::AwaitAside();
    const auto target = RenderTexture::Create(size.width, size.height);
    painter->Paint(list, *target, Color{0, 0, 0, 1});
    painter->TakeDrawCalls();
    return target->ReadPixels();
}
