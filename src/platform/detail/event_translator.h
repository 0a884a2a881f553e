#pragma once

#include <SDL_events.h>

#include <map>
#include <vector>

#include "platform/window.h"

/// The largest rectangle of the screen's shape in the middle of `window`.
Window::Viewport FitScreen(PixelSize screen, PixelSize window);

/// Turns SDL's events into the game's: the mouse and real touches into numbered fingers on the game's screen.
class EventTranslator {
public:
    explicit EventTranslator(PixelSize screen) : screen(screen) {}

    /// `window` is the window's size in the units of the mouse's position.
    void Translate(const SDL_Event& event, PixelSize window);

    std::vector<PlatformEvent> TakeEvents();

private:
    /// A touch device and one of its fingers.
    using Contact = std::pair<SDL_TouchID, SDL_FingerID>;

    struct Position {
        float x = 0;
        float y = 0;
    };

    struct Finger {
        int number = 0;
        Position position;
    };

    Position ToScreen(float x, float y, PixelSize window) const;
    void TranslateTouch(const SDL_TouchFingerEvent& touch, PixelSize window);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void Press(Contact contact, Position position);
    void Continue(Contact contact, PlatformEvent::Type type, Position position);
    void SetPaused(bool value);

    const PixelSize screen;
    std::map<Contact, Finger> fingers;
    bool paused = false;
    std::vector<PlatformEvent> events;
};
