#pragma once

/// Lets scenes name the engine's own component classes; the app calls it once, before it loads a scene.
void RegisterEngineComponents();
