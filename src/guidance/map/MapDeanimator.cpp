/*
 * Pauses the moving parts of an object and later resumes just those that it paused itself. It
 * registers with the map view while enabled, and the view calls for stillness when the map opens,
 * repeats the call during each frame, and lets go once the map has faded out. Each slot remembers
 * whether it was paused and whether its link was once filled. The second class uses the latter to
 * notice a replaced figure and search again before it pauses or resumes.
 */
#include "guidance/map/MapDeanimator.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "guidance/map/MapView.h"

namespace VEXO {

void MapDeanimator::Describe(TypeBuilder<MapDeanimator>& type)
{
    type.Base<Component>()
        .InjectOptional(&MapDeanimator::mapView)
        .Field("autoRetrieval", &MapDeanimator::autoRetrieval)
        .Field("effects", &MapDeanimator::effects)
        .Field("animator", &MapDeanimator::GetAnimator, &MapDeanimator::SetAnimator)
        .Field("particleSystem1", &MapDeanimator::GetParticleSystem<1>, &MapDeanimator::SetParticleSystem<1>)
        .Field("particleSystem2", &MapDeanimator::GetParticleSystem<2>, &MapDeanimator::SetParticleSystem<2>)
        .Field("particleSystem3", &MapDeanimator::GetParticleSystem<3>, &MapDeanimator::SetParticleSystem<3>);
}

void MapDeanimator::SetAnimator(Animator* value)
{
    animator.link = value;
}

void MapDeanimator::OnCreated()
{
    if (autoRetrieval) {
        AutoRetrieve();
    }
    // Needed for links that were set by hand, since without automatic retrieval nothing else has
    // noted them yet.
    NoteWhatExists();
}

void MapDeanimator::OnEnabled()
{
    if (mapView) {
        mapView->Register(*this);
    }
}

void MapDeanimator::OnDisabled()
{
    if (mapView) {
        mapView->Unregister(*this);
    }
    // The map's closing will not reach it any more.
    MapDeanimator::Animate();
}

void MapDeanimator::AutoRetrieve()
{
    if (!animator.link) {
        animator.link = GetComponentInChildren<Animator>();
    }
    const std::vector<ParticleSystem*> found = GetComponentsInChildren<ParticleSystem>();
    // Only empty slots are filled, each with the system found at its own index; with two systems
    // found, the third slot stays as it is.
    for (std::size_t index = 0; index < std::min(found.size(), particleSystems.size()); ++index) {
        if (!particleSystems[index].link) {
            particleSystems[index].link = found[index];
        }
    }
    NoteWhatExists();
}

void MapDeanimator::NoteWhatExists()
{
    // Tells a link that was never filled from one whose target has died. After a search that finds
    // no replacement this becomes false, so the same loss does not set off a search each time.
    animator.existed = animator.link != nullptr;
    for (auto& particles : particleSystems) {
        particles.existed = particles.link != nullptr;
    }
}

void MapDeanimator::Deanimate()
{
    // Something already at rest is passed over and its mark left alone. That makes repeated calls
    // harmless, and what was off before the map opened stays off afterwards.
    if (animator.link && animator.link->IsEnabled()) {
        animator.link->SetEnabled(false);
        animator.paused = true;
    }
    for (auto& particles : particleSystems) {
        if (particles.link && particles.link->IsPlaying()) {
            particles.link->Pause();
            particles.paused = true;
        }
    }
    for (const Handle<Component>& effect : effects) {
        if (effect && effect->IsEnabled()) {
            effect->SetEnabled(false);
            pausedEffects.push_back(effect);
        }
    }
}

void MapDeanimator::Animate()
{
    // Clearing the mark while reading it makes a second call do nothing. The mark belongs to the
    // slot, so if the link was refilled in the meantime, the replacement is the one enabled.
    if (std::exchange(animator.paused, false) && animator.link) {
        animator.link->SetEnabled(true);
    }
    for (auto& particles : particleSystems) {
        if (std::exchange(particles.paused, false) && particles.link) {
            particles.link->Play();
        }
    }
    // The list is emptied before anything is enabled. An effect that woke by itself and was paused
    // again is in it twice, which merely enables it twice.
    for (const Handle<Component>& effect : std::exchange(pausedEffects, {})) {
        if (effect) {
            effect->SetEnabled(true);
        }
    }
}

void MapDeanimatorPlayer::Describe(TypeBuilder<MapDeanimatorPlayer>& type)
{
    type.Base<MapDeanimator>();
}

bool MapDeanimatorPlayer::MissingReference() const
{
    return animator.IsLost() || std::ranges::any_of(particleSystems, &Moving<ParticleSystem>::IsLost);
}

void MapDeanimatorPlayer::Deanimate()
{
    // The search must come first, as the base version skips empty links and would leave a new
    // figure moving.
    if (MissingReference()) {
        AutoRetrieve();
    }
    MapDeanimator::Deanimate();
}

void MapDeanimatorPlayer::Animate()
{
    if (MissingReference()) {
        AutoRetrieve();
    }
    MapDeanimator::Animate();
}

}  // namespace VEXO
