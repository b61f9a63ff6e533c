/*
 * Shows or hides a compass at once or by a fade, through world renderers or through a canvas
 * fader. The visible flag takes its new value when a change begins, not when the fade ends. The
 * world fade works from the stored alpha, so one that is cut off and reversed goes on from the
 * opacity it had reached.
 */
#include "guidance/compass/BeaconCompassRenderer.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "ui/widgets/UIFader.h"

namespace VEXO::AssistMode {

void BeaconCompassRenderer::Describe(TypeBuilder<BeaconCompassRenderer>& type)
{
    type.Base<Component>()
        .Field("visible", &BeaconCompassRenderer::visible)
        .Field("renderers", &BeaconCompassRenderer::renderers)
        .Field("fadeDuration", &BeaconCompassRenderer::fadeDuration)
        .Field("alpha", &BeaconCompassRenderer::alpha);
}

void BeaconCompassRenderer::SetVisible(bool value)
{
    visible = value;
    EnableRenderers(value);
}

Routine BeaconCompassRenderer::AnimateVisible(bool value)
{
    visible = value;
    // Needed for fading out as well, which must be seen until the loop ends.
    EnableRenderers(true);
    // Starts partway: fading out from an alpha of 0.25 over 0.4 seconds begins at 0.75 * 0.4 = 0.3
    // and leaves 0.1. An alpha already at its goal skips the loop.
    float elapsed = (value ? alpha : 1.0F - alpha) * fadeDuration;
    while (elapsed < fadeDuration) {
        elapsed = std::min(elapsed + Time::Delta(), fadeDuration);
        // The cap on elapsed makes the last share exactly 1, so alpha ends on its goal.
        alpha = SmoothStep(alpha, value ? 1.0F : 0.0F, elapsed / fadeDuration);
        ApplyAlpha();
        co_await NextFrame{};
    }
    EnableRenderers(value);
}

void BeaconCompassRenderer::EnableRenderers(bool enabled)
{
    for (const Handle<Renderer>& renderer : renderers) {
        renderer->SetEnabled(enabled);
    }
}

void BeaconCompassRenderer::ApplyAlpha()
{
    for (const Handle<Renderer>& renderer : renderers) {
        auto* sprite = renderer.As<SpriteRenderer>();
        (sprite != nullptr ? sprite->color : renderer->material.color).a = alpha;
    }
}

void BeaconCompassCanvasRenderer::Describe(TypeBuilder<BeaconCompassCanvasRenderer>& type)
{
    type.Base<BeaconCompassRenderer>().Field("fader", &BeaconCompassCanvasRenderer::fader);
}

void BeaconCompassCanvasRenderer::SetVisible(bool value)
{
    visible = value;
    fader->SetAlpha(value ? 1.0F : 0.0F);
}

Routine BeaconCompassCanvasRenderer::AnimateVisible(bool value)
{
    visible = value;
    const float goal = value ? 1.0F : 0.0F;
    fader->Fade(goal);
    while (fader->Alpha() != goal) {
        co_await NextFrame{};
    }
}

}  // namespace VEXO::AssistMode
