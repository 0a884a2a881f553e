#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

/// Small sprites that fly out of its node's rectangle, turn, shrink and fade. Each `Vec2` setting is a random range.
class ParticleSystem : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts this system and those below it anew.
    void Play();
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    SpritePtr sprite;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    void OnEnable() override;
    void Update(float seconds) override;
    void Paint(DrawList& list, Color shownColor) override;
    Rect PaintedRect() const override;
    void Restart();
    void Emit(int count);

    int burst = 0;        // At the start.
    float rate = 0;       // A second.
    float duration = -1;  // Seconds of emitting at `rate`; negative for ever.
    bool playOnEnable = true;
    Vec2 lifetime{1, 1};
    Vec2 speed{100, 100};
    Vec2 direction{0, 360};  // Degrees, counter-clockwise from the right.
    Vec2 size{32, 32};
    Vec2 spin{0, 0};  // Degrees a second.
    float endScale = 1;
    float gravity = 0;
    float drag = 0;  // The share of its speed that a particle loses in a second, roughly.
    std::vector<Color> colors;

    std::vector<Particle> particles;
    bool playing = false;
    float playedSeconds = 0;
    float owedParticles = 0;
};
