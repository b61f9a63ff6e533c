/*
 * Carries the screen over from one scene to the next in a single routine, which waits in turn for
 * the load, the fade and the last particles before it unloads its own scene.
 */
#include "ui/flow/IntroFlowTransition.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "legacy/tweens/AnimationUtils.h"
#include "shell/scenes/SceneLoader.h"

namespace VEXO::Castellune {

void IntroFlowTransition::Describe(TypeBuilder<IntroFlowTransition>& type)
{
    type.Base<Component>()
        .Field("transitionTime", &IntroFlowTransition::transitionTime)
        .Field("luxio", &IntroFlowTransition::luxio)
        .Field("canvasGroup", &IntroFlowTransition::canvasGroup)
        .Method("Launch", &IntroFlowTransition::Launch);
}

Routine IntroFlowTransition::Transition()
{
    // Subscribed before the load is requested, so that its end cannot be missed.
    GetScenes().sceneLoaded.AddOnce(this, [this](Scene&, LoadSceneMode) {
        GetScenes().sceneLoaded.Remove(this);
        loaded = true;
    });
    Handle(GetComponent<VEXO::SceneLoader>())->LoadScene();
    co_await Until([this] { return loaded; });

    // With no new particles coming, those alive run out and the count below can reach zero.
    luxio->emissionRate = 0.0F;
    co_await AnimationUtils::Fade(canvasGroup, 1.0F, 0.0F, transitionTime, Ease::Linear);
    co_await Until([this] { return luxio->ParticleCount() == 0; });
    GetScenes().Unload(*object().GetScene());
}

}  // namespace VEXO::Castellune
