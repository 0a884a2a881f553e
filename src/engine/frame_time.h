#pragma once

/// The game's clock, which moves on once a frame.
namespace Time {

/// Seconds since the game started.
float Now();

/// Seconds that the current frame stands for.
float Delta();

/// For the engine alone.
void Advance(float seconds);

}  // namespace Time
