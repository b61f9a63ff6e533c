#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/runtime/Random.h"

namespace engine {

/// Emits, moves and draws small sprites. Every `Vec2` called a range is [least, greatest], or in content one number;
/// each particle draws its own value from it. Lengths are in local units, so scaling the object scales the effect.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSystem() { material.colorProperty = Material::TintColor; }

    /// These four also act on the systems below this one. `Play` resumes a paused system and restarts a stopped one.
    void Play();
    void Pause();
    /// Ends the emission; the live particles live on.
    void Stop();
    void Clear();
    void Emit(int count);

    /// Emitting, or not paused with particles still alive.
    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    bool IsPaused() const { return paused; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    /// Each particle takes one of the sprites and one of the colours; without any it is white.
    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors;
    bool playOnEnable = true;
    bool loop = true;
    /// Starts as if it had been playing for a while.
    bool prewarm = false;
    float duration = 1.0F;
    bool emissionEnabled = true;
    /// Particles a second, and particles at the beginning of each `duration`.
    float emissionRate = 10.0F;
    int burst = 0;
    int maxParticles = 500;
    /// Whether particles stay behind when the object moves.
    bool worldSpace = false;

    /// They are born in a box of this size, plus a disc of this radius.
    Vec2 area;
    float radius = 0.0F;
    /// Ranges. The direction is in degrees anticlockwise from the right; the size is the sprite's width.
    Vec2 life{1.0F};
    Vec2 direction{0.0F, 360.0F};
    Vec2 speed{1.0F};
    Vec2 size{0.25F};
    Vec2 rotation;
    Vec2 spin;

    Vec2 gravity;
    /// The rate at which speed is lost.
    float drag = 0.0F;
    /// What the size has been multiplied by at the end of a life.
    float endScale = 1.0F;
    /// The fractions of a life spent fading in and out.
    float fadeIn = 0.0F;
    float fadeOut = 0.3F;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        Color color;
        std::size_t sprite;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void PlayAlone();
    void Advance(float seconds);
    void EmitOver(float seconds);

    std::vector<Particle> particles;
    std::optional<Random> random;
    /// Where the object stood when the particles were last moved.
    Vec3 lastPosition;
    float elapsed = 0.0F;
    float owed = 0.0F;
    bool emitting = false;
    bool paused = false;
};

}  // namespace engine
