// Holds an object still while the map is open.
#pragma once

#include <array>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace VEXO {

class MapView;

/// It pauses an animator, up to three particle systems and any other effects, and resumes only what it paused.
class MapDeanimator : public Component {
public:
    static constexpr std::size_t ParticleSystemCount = 3;

    static void Describe(TypeBuilder<MapDeanimator>& type);

    Animator* GetAnimator() const { return animator.link; }
    void SetAnimator(Animator* value);
    /// Numbered from 1, as in content.
    template <std::size_t Number>
    const Handle<ParticleSystem>& GetParticleSystem() const
    {
        return std::get<Number - 1>(particleSystems).link;
    }
    template <std::size_t Number>
    void SetParticleSystem(Handle<ParticleSystem> value)
    {
        std::get<Number - 1>(particleSystems).link = std::move(value);
    }

    virtual void Deanimate();
    virtual void Animate();
    /// Every frame of the open map: scenery that rests while out of view wakes as the map is dragged over it.
    virtual void KeepStill() { Deanimate(); }
    /// Fills the empty links from the object and its active children.
    void AutoRetrieve();

protected:
    template <class T>
    struct Moving {
        bool IsLost() const { return existed && !link; }

        Handle<T> link;
        /// At the last retrieval.
        bool existed = false;
        bool paused = false;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Moving<Animator> animator;
    std::array<Moving<ParticleSystem>, ParticleSystemCount> particleSystems;

private:
    void NoteWhatExists();

    /// Null in a scene without a map.
    Handle<MapView> mapView;
    bool autoRetrieval = false;
    /// Components that move something by themselves while they are enabled, such as the water's.
    std::vector<Handle<Component>> effects;
    std::vector<Handle<Component>> pausedEffects;
};

/// For a piece, whose figure may be replaced during play.
class MapDeanimatorPlayer final : public MapDeanimator {
public:
    static void Describe(TypeBuilder<MapDeanimatorPlayer>& type);

    /// Whether something that it had found is gone.
    bool MissingReference() const;

    void Deanimate() override;
    void Animate() override;
    /// The board plays on under the map, and a figure that wakes for a move must be let finish it.
    void KeepStill() override {}
};

}  // namespace VEXO
