#include "app/game.h"

#include "actions/action_manager.h"
#include "app/component_list.h"
#include "engine/assets.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/register.h"

namespace {

constexpr const char* FIRST_SCENE = "Loading";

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
    stage.RequestScene(FIRST_SCENE);
    stage.EndFrame();

    // The first scene's pictures decode on the workers while the window opens and the driver gets ready for text.
    window = std::make_unique<Window>(options.platform.screen, options.window, options.mode);
    painter = std::make_unique<Painter>();
    DrawList warmUp;
    const Vec2 screen = stage.ScreenSize();
    warmUp.Begin({0, 0, screen.x, screen.y});
    Text::AddWarmUp(warmUp);
    painter->WarmUp(warmUp, window->ScreenViewport());
}

Game::~Game() {
    engine.reset();
    // Pictures that stay cached would keep their place on a graphics context that goes with the window.
    Assets::ReleaseUnused();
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
    auto list = std::make_unique<DrawList>();
    FillList(*list, engine->GetStage());
    // A frame that looks like the last one is not drawn again, so that a still screen costs next to nothing.
    if (drawing == Drawing::IfChanged && !windowStale && lastDrawn && list->LooksLike(*lastDrawn)) return;
    painter->PaintScreen(*list, window->ScreenViewport());
    window->Present();
    drawCalls = painter->TakeDrawCalls();
    lastDrawn = std::move(list);
    windowStale = false;
    drewThisFrame = true;
}

void Game::FinishDrawing() {
    painter->Finish();
}

Bitmap Game::Capture(PixelSize size) {
    DrawList list;
    FillList(list, engine->GetStage());
    const auto target = RenderTexture::Create(size.width, size.height);
    painter->Paint(list, *target, Color{0, 0, 0, 1});
    painter->TakeDrawCalls();
    return target->ReadPixels();
}
