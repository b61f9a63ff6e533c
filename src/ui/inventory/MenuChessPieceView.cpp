/*
 * Gives a menu figure a new random mood on each accepted tap by switching bools of its animator.
 * The mood set last is remembered in trigger, so that the next tap can clear it and choose a
 * different one.
 */
#include "ui/inventory/MenuChessPieceView.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "shell/audio/AudioEvent.h"
#include "shell/audio/AudioSystem.h"

namespace VEXO::Castellune {

void MenuChessPieceView::Describe(TypeBuilder<MenuChessPieceView>& type)
{
    type.Base<Component>()
        .Inject(&MenuChessPieceView::audio)
        .Field("availableTrriggers", &MenuChessPieceView::availableTrriggers)
        .Field("animator", &MenuChessPieceView::animator)
        .Field("triggerAudio", &MenuChessPieceView::triggerAudio)
        .Field("animatorEnabled", &MenuChessPieceView::animatorEnabled);
}

void MenuChessPieceView::OnPointerClick(const PointerEvent& /*event*/)
{
    // OutfitViewer hides the figure of a piece that is not owned but leaves this stand active, so
    // taps on it still arrive and are ignored here. A stand with no figure at all goes on.
    const auto* figure = GetComponentInChildren<ChessPieceAnimator>(Search::IncludeInactive);
    if (figure != nullptr && !figure->object().IsActiveInHierarchy()) {
        return;
    }
    std::vector<std::string> candidates = availableTrriggers;
    // Drops the present mood, so a tap never repeats it: of five names, four remain. With a single
    // name nothing remains after the first tap, and the mood stands.
    if (triggerOn) {
        std::erase(candidates, trigger);
    }
    if (candidates.empty()) {
        return;
    }
    if (!trigger.empty()) {
        animator->SetBool(trigger, false);
    }
    // The upper end of the range is exclusive, so the index stays below the size.
    trigger = candidates[static_cast<std::size_t>(GetRandom().Range(0, static_cast<int>(candidates.size())))];
    triggerOn = true;
    if (trigger.empty()) {
        return;
    }
    animator->SetBool(trigger, true);
    if (triggerAudio) {
        audio->PlayEventAtCamera(triggerAudio);
    }
}

// Applied on every update, so a change of the field while the screen is open takes effect.
void MenuChessPieceView::OnUpdate()
{
    animator->SetEnabled(animatorEnabled);
}

}  // namespace VEXO::Castellune
