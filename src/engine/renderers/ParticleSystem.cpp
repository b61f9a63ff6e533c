/*
 * Simulates and draws short-lived sprites in the object's local space. `PlayAlone` starts a cycle,
 * and each update while playing goes through `Advance`, which ages, moves and removes particles
 * before `EmitOver` works out how many new ones are due. `Emit` is the one place where particles
 * are made. The flags `emitting` and `paused` are separate, so emission can end while live
 * particles go on.
 */
#include "engine/renderers/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

constexpr float PrewarmStep = 0.1F;

/// Rises from 0 to 1 over the first `span` of a life.
float Ramp(float progress, float span)
{
    // No span means no fade, and the test also avoids dividing by zero.
    return span > 0.0F ? Clamp01(progress / span) : 1.0F;
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Base<Renderer>()
        .Field("sprites", &ParticleSystem::sprites)
        .Field("colors", &ParticleSystem::colors)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("duration", &ParticleSystem::duration)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burst", &ParticleSystem::burst)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("area", &ParticleSystem::area)
        .Field("radius", &ParticleSystem::radius)
        .Field("life", &ParticleSystem::life)
        .Field("direction", &ParticleSystem::direction)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("endScale", &ParticleSystem::endScale)
        .Field("fadeIn", &ParticleSystem::fadeIn)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Pause", &ParticleSystem::Pause)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->PlayAlone();
    }
}

void ParticleSystem::Pause()
{
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        // Only a playing system becomes paused. Were a finished one marked too, the next `Play`
        // would merely lift the pause instead of starting it.
        system->paused = system->paused || system->IsPlaying();
    }
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->emitting = false;
        // Lifting the pause lets the remaining particles live out their lives.
        system->paused = false;
    }
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->particles.clear();
    }
}

void ParticleSystem::Emit(int count)
{
    if (!random) {
        // Seeded from the shared generator on first use; after that this system draws from its own
        // sequence.
        random.emplace(GetRandom().Bits());
    }
    if (particles.empty()) {
        // The position isn't tracked while nothing plays. Without this, new world-space particles
        // would be shifted by the whole distance the object moved in the meantime.
        lastPosition = transform().Position();
    }
    const auto within = [this](Vec2 range) { return random->Range(range.x, range.y); };
    const auto indexIn = [this](const auto& choices) { return random->Range(0, static_cast<int>(choices.size())); };
    // Particles beyond the maximum are dropped, not saved for later.
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        const Vec2 inArea{within({-0.5F, 0.5F}), within({-0.5F, 0.5F})};
        const float angle = glm::radians(within(direction));
        particles.push_back({.position = inArea * area + random->InsideUnitCircle() * radius,
                             .velocity = Vec2(std::cos(angle), std::sin(angle)) * within(speed),
                             .age = 0.0F,
                             .life = within(life),
                             .size = within(size),
                             .rotation = within(rotation),
                             .spin = within(spin),
                             .color = colors.empty() ? Color::White() : colors[indexIn(colors)],
                             .sprite = static_cast<std::size_t>(indexIn(sprites))});
    }
}

Rect ParticleSystem::LocalBounds() const
{
    Vec2 min;
    Vec2 max;
    for (const Particle& particle : particles) {
        // The larger of the first and last scale covers the whole life: size 0.25 with an
        // `endScale` of 2 reaches 0.5.
        const float reach = particle.size * std::max(1.0F, endScale);
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    return Rect::FromMinMax(min, max);
}

void ParticleSystem::Draw(DrawList& list) const
{
    for (const Particle& particle : particles) {
        const float progress = InverseLerp(0.0F, particle.life, particle.age);
        Color tint = particle.color * material.color;
        // With `fadeOut` at 0.3, a particle is opaque until 0.7 of its life, half transparent at
        // 0.85 and gone at 1.
        tint.a *= Ramp(progress, fadeIn) * Ramp(1.0F - progress, fadeOut);

        const Sprite* sprite = particle.sprite < sprites.size() ? sprites[particle.sprite].get() : nullptr;
        const Rect shape = sprite != nullptr ? sprite->LocalRect() : Rect{-0.5F, -0.5F, 1.0F, 1.0F};
        // Dividing by the shape's width makes `size` the drawn width: a sprite 2 wide at size 0.5
        // is scaled by 0.25, height included.
        const float scale = particle.size * Lerp(1.0F, endScale, progress) / shape.width;
        const Mat4 toWorld = glm::rotate(glm::translate(transform().LocalToWorld(), Vec3(particle.position, 0.0F)),
                                         glm::radians(particle.rotation), Vec3(0.0F, 0.0F, 1.0F));
        list.AddQuad(sprite, Rect::FromMinMax(shape.Min() * scale, shape.Max() * scale), toWorld, tint);
    }
}

void ParticleSystem::OnEnabled()
{
    Renderer::OnEnabled();
    if (playOnEnable) {
        // Systems below this one aren't started from here, so their own `playOnEnable` decides.
        PlayAlone();
    }
}

void ParticleSystem::OnDisabled()
{
    particles.clear();
    emitting = false;
    paused = false;
    Renderer::OnDisabled();
}

void ParticleSystem::OnUpdate()
{
    if (IsPlaying()) {
        // A stopped system still advances until its last particle has died.
        Advance(Time::Delta());
    }
}

void ParticleSystem::PlayAlone()
{
    // The order matters: an inactive object changes nothing, a paused system is only resumed, and
    // one that is already emitting isn't restarted. Only a system that was neither goes on to
    // begin a new cycle.
    if (!object().IsActiveInHierarchy() || std::exchange(paused, false) || std::exchange(emitting, true)) {
        return;
    }
    elapsed = 0.0F;
    owed = 0.0F;
    // The first cycle's burst comes from here; `EmitOver` adds those of later cycles.
    Emit(emissionEnabled ? burst : 0);
    // Enough steps to cover the longest life, so that a looping effect starts out filled: 0.25
    // seconds takes 3 steps.
    for (int steps = prewarm && loop ? CeilToInt(life.y / PrewarmStep) : 0; steps > 0; --steps) {
        Advance(PrewarmStep);
    }
}

void ParticleSystem::Advance(float seconds)
{
    // The old position seen from the new one, which cancels the object's movement. Moving from x =
    // 2 to x = 5, unscaled and unrotated, shifts the particles by -3. It must be read before
    // `lastPosition` is overwritten.
    const Vec2 leftBehind = worldSpace ? transform().ToLocal(lastPosition) : Vec3();
    lastPosition = transform().Position();
    // Exponential decay makes two half steps slow a particle by the same factor as one whole step.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds + leftBehind;
        particle.rotation += particle.spin * seconds;
    }
    // The dead go before new ones are emitted, which frees their places under `maxParticles`.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) {
        EmitOver(seconds);
    }
}

void ParticleSystem::EmitOver(float seconds)
{
    elapsed += seconds;
    // Fractions carry over between steps: at 10 a second and 0.016 second steps, 0.16 is added
    // each time, so the seventh step emits one and keeps 0.12.
    owed += emissionRate * seconds;
    int count = FloorToInt(owed);
    owed -= static_cast<float>(count);
    if (elapsed >= duration) {
        // Subtracting, rather than resetting to zero, carries the overshoot into the next cycle.
        elapsed -= duration;
        emitting = loop;
        count += loop ? burst : 0;
    }
    // Time and `owed` run on while emission is disabled, so enabling it later releases no backlog.
    Emit(emissionEnabled ? count : 0);
}

}  // namespace engine
