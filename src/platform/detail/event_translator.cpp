/*
 * Converts SDL events into a queue of game events, which `TakeEvents` empties. Mouse and touch
 * share one path: positions go through `ToScreen`, `Press` enters a contact in `fingers`, and
 * `Continue` reports it and removes it when it ends. A contact that is not in that table produces
 * no events, which is how hovering and presses outside the picture are filtered out. `SetPaused`
 * ends the contacts still held before it reports the change.
 */
#include "platform/detail/event_translator.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Type = PlatformEvent::Type;

namespace {

// The touch id that SDL reserves for the mouse, so this key does not clash with a finger of a real
// touch device.
constexpr std::pair<SDL_TouchID, SDL_FingerID> MOUSE{SDL_MOUSE_TOUCHID, 0};

}  // namespace

Window::Viewport FitScreen(PixelSize screen, PixelSize window) {
    // A 1080 x 1920 screen in a 1000 x 960 window: the scales are 0.93 and 0.5, the smaller wins,
    // and the viewport is 540 x 960 with 230 pixels free on either side.
    const double scale = std::min(1.0 * window.width / screen.width, 1.0 * window.height / screen.height);
    // At least 1, because `ToScreen` divides by the viewport's size.
    const auto scaled = [&](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
    const PixelSize size{scaled(screen.width), scaled(screen.height)};
    return {(window.width - size.width) / 2, (window.height - size.height) / 2, size};
}

void EventTranslator::Translate(const SDL_Event& event, PixelSize window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(MOUSE, ToScreen(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEMOTION:
            // Sent for every motion; without the left button held, `Continue` finds no contact and
            // drops it.
            Continue(MOUSE, Type::TouchMove, ToScreen(event.motion.x, event.motion.y, window));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Continue(MOUSE, Type::TouchUp, ToScreen(event.button.x, event.button.y, window));
            break;
        case SDL_MOUSEWHEEL:
            // A purely horizontal scroll has zero here and gives no event.
            if (event.wheel.preciseY != 0) {
                const Position at = ToScreen(event.wheel.mouseX, event.wheel.mouseY, window);
                events.push_back({.type = Type::Wheel, .x = at.x, .y = at.y, .notches = event.wheel.preciseY});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateTouch(event.tfinger, window);
            break;
        case SDL_KEYDOWN:
            // A key held down counts as one press.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                events.push_back({Type::Back});
            }
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window);
            break;
        case SDL_QUIT:  // The window was closed, or SIGTERM or SIGINT came.
            // Goes first, so the game gets its cancelled touches and the pause before `Quit`.
            SetPaused(true);
            events.push_back({Type::Quit});
            break;
    }
}

std::vector<PlatformEvent> EventTranslator::TakeEvents() {
    return std::exchange(events, {});
}

EventTranslator::Position EventTranslator::ToScreen(float x, float y, PixelSize window) const {
    const Window::Viewport viewport = FitScreen(screen, window);
    // SDL counts y from the top, the game from the bottom. In the 1000 x 960 window above, the
    // point (500, 240) becomes x = 270 * 1080 / 540 = 540 and y = 720 * 1920 / 960 = 1440.
    return {(x - viewport.x) * screen.width / viewport.size.width,
            (window.height - y - viewport.y) * screen.height / viewport.size.height};
}

void EventTranslator::TranslateTouch(const SDL_TouchFingerEvent& touch, PixelSize window) {
    // A touch pad's fingers lie on the pad, not on the window.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    const Contact contact{touch.touchId, touch.fingerId};
    // SDL gives a touch as a fraction of the window, from 0 to 1.
    const Position position = ToScreen(touch.x * window.width, touch.y * window.height, window);
    if (touch.type == SDL_FINGERDOWN) return Press(contact, position);
    Continue(contact, touch.type == SDL_FINGERUP ? Type::TouchUp : Type::TouchMove, position);
}

void EventTranslator::TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            events.push_back({Type::Redraw});
            break;
    }
}

void EventTranslator::Press(Contact contact, Position position) {
    const bool onScreen =
        position.x >= 0 && position.x <= screen.width && position.y >= 0 && position.y <= screen.height;
    // A press in the bars beside the picture is ignored together with its later moves and release.
    // A drag that began on the screen may leave it and is still reported.
    if (!onScreen || fingers.contains(contact)) return;
    // Takes the lowest free number: with 0 and 1 down, lifting 0 lets the next finger be 0 again.
    int number = 0;
    while (std::ranges::any_of(fingers, [&](const auto& down) { return down.second.number == number; })) ++number;
    // The entry must exist before `Continue`, which ignores unknown contacts.
    fingers[contact].number = number;
    Continue(contact, Type::TouchDown, position);
}

// The contact and the position are taken by value because `SetPaused` passes them out of the very
// entry that is erased here.
void EventTranslator::Continue(Contact contact, Type type, Position position) {
    const auto finger = fingers.find(contact);
    if (finger == fingers.end()) return;
    finger->second.position = position;
    events.push_back({type, finger->second.number, position.x, position.y});
    if (type == Type::TouchUp || type == Type::TouchCancel) fingers.erase(finger);
}

void EventTranslator::SetPaused(bool value) {
    // An unchanged state sends nothing, so minimising and then closing the window pauses once. In
    // the loop below each cancel erases the first finger, which is what ends it.
    if (std::exchange(paused, value) == value) return;
    while (!fingers.empty()) Continue(fingers.begin()->first, Type::TouchCancel, fingers.begin()->second.position);
    events.push_back({paused ? Type::Pause : Type::Resume});
}
