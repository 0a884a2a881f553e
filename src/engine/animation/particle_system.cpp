/*
 * Simulates short-lived particles on the CPU and draws them as turned squares. `Restart` clears
 * the system and emits the burst; `Update` then moves the living particles, drops the expired ones
 * and emits what `rate` has made due. Positions are in the node's local space, and `Paint` takes
 * them to the world, so particles follow the node when it moves.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "platform/random.h"

namespace {

constexpr float FULL_TURN_DEGREES = 360;

float Between(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sprite", &ParticleSystem::sprite);
    schema.Field("burst", &ParticleSystem::burst);
    schema.Field("rate", &ParticleSystem::rate);
    schema.Field("duration", &ParticleSystem::duration);
    schema.Field("playOnEnable", &ParticleSystem::playOnEnable);
    schema.Field("lifetime", &ParticleSystem::lifetime);
    schema.Field("speed", &ParticleSystem::speed);
    schema.Field("direction", &ParticleSystem::direction);
    schema.Field("size", &ParticleSystem::size);
    schema.Field("spin", &ParticleSystem::spin);
    schema.Field("endScale", &ParticleSystem::endScale);
    schema.Field("gravity", &ParticleSystem::gravity);
    schema.Field("drag", &ParticleSystem::drag);
    schema.Field("colors", &ParticleSystem::colors);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Node().GetAllBelow<ParticleSystem>()) system->Restart();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

void ParticleSystem::Restart() {
    particles.clear();
    playing = true;
    playedSeconds = 0;
    owedParticles = 0;
    Emit(burst);
}

void ParticleSystem::Emit(int count) {
    const Rect area = Node().LocalRect();
    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(Between(direction));
        Particle particle{};
        particle.position = {Random::Range(area.x, area.x + area.width), Random::Range(area.y, area.y + area.height)};
        particle.velocity = Vec2{std::cos(heading), std::sin(heading)} * Between(speed);
        // Relies on the integer `Random::Range` leaving out its upper bound; otherwise the index
        // could run past the last colour.
        particle.color = colors.empty() ? WHITE : colors[Random::Range(0, static_cast<int>(colors.size()))];
        particle.size = Between(size);
        particle.angle = Random::Range(0.0f, FULL_TURN_DEGREES);
        particle.spin = Between(spin);
        // Keeps the lifetime above zero, as `Paint` divides by it.
        particle.lifetime = std::max(1e-3f, Between(lifetime));
        particles.push_back(particle);
    }
}

void ParticleSystem::Update(float seconds) {
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        // The limit keeps a long frame from turning a particle round: a drag of 2 over 0.6 seconds
        // would give a factor of -0.2.
        particle.velocity *= std::max(0.0f, 1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before `Paint` sees them, so a drawn particle has a life below 1 and its alpha does not
    // go negative.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // After emission has ended, the particles already out still move and expire, since this return
    // comes after them.
    if (!playing) return;
    const float before = playedSeconds;
    playedSeconds += seconds;
    // Counts just the part of the frame that lies within `duration`: with a duration of 1, a frame
    // of 0.3 seconds that starts at 0.9 emits for 0.1.
    const float emitting = duration < 0 ? seconds : std::max(0.0f, std::min(playedSeconds, duration) - before);
    owedParticles += rate * emitting;
    const int due = static_cast<int>(owedParticles);
    // The fraction is carried over, or a low rate would never emit: at 0.16 particles a frame, the
    // seventh frame reaches 1.12, emits one and keeps 0.12.
    owedParticles -= static_cast<float>(due);
    Emit(due);
    if (duration >= 0 && playedSeconds >= duration) playing = false;
}

void ParticleSystem::Paint(DrawList& list, Color shownColor) {
    if (particles.empty()) return;
    Sprite::Frame frame;
    if (sprite) frame = sprite->GetFrame();
    list.Use(GetMaterial().get(), frame.texture.get());
    const Affine& toWorld = Node().ToWorld();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Half the side: a size of 32 with an `endScale` of 0.5 is 24 wide at half its life, so
        // this is 12.
        const float half = particle.size * std::lerp(1.0f, endScale, life) / 2;
        Color color = shownColor * particle.color;
        color.a *= 1 - life;
        const float turn = glm::radians(particle.angle);
        const Vec2 along = Vec2{std::cos(turn), std::sin(turn)} * half;
        const Vec2 across{-along.y, along.x};
        // The axes are whole sides, because the rectangle drawn through them is a unit square
        // centred on the particle.
        const Affine local{along * 2.0f, across * 2.0f, particle.position};
        list.AddRect(toWorld * local, {-0.5f, -0.5f, 1, 1}, frame.uvBottomLeft, frame.uvTopRight, PackColor(color));
    }
}

Rect ParticleSystem::PaintedRect() const {
    if (particles.empty()) return Node().LocalRect();
    Vec2 min = particles.front().position;
    Vec2 max = min;
    float largest = 0;
    for (const Particle& particle : particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        // Taking `endScale` where it is above 1 covers growing particles at every age. Half a
        // square's diagonal is about 0.71 of its side, so the factor of 0.75 below is enough.
        largest = std::max(largest, particle.size * std::max(1.0f, endScale));
    }
    // A turned square reaches out to half its diagonal.
    return Rect::Between(min, max).Grown(largest * 0.75f);
}
