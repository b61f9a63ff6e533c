/*
 * Turns a beacon's visibility into an opacity fade, with a bounce of its scale on the way in.
 * `SetVisible` stores the wish and either starts `Fade` or sets the end value directly. Both ways
 * first stop the running routines, so that an older fade or bounce does not work against the new
 * state.
 */
#include "guidance/beacons/BeaconRenderer.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::AssistMode {

namespace {

constexpr float BumpStagger = 0.15F;
constexpr float BumpScale = 1.65F;
constexpr float SwellDuration = 0.2F;
constexpr float SettleDuration = 0.4F;

}  // namespace

void BeaconRenderer::Describe(TypeBuilder<BeaconRenderer>& type)
{
    type.Base<Component>()
        .Field("visible", &BeaconRenderer::visible)
        .Field("fadeDuration", &BeaconRenderer::fadeDuration)
        .Property("Alpha", &BeaconRenderer::Alpha);
}

void BeaconRenderer::SetVisible(bool value)
{
    visible = value;
    if (started && IsActiveAndEnabled() && object().IsActiveInHierarchy()) {
        StartFade();
    } else {
        StopAllRoutines();
        SetAlpha(value ? 1.0F : 0.0F);
    }
}

void BeaconRenderer::StartFade()
{
    StopAllRoutines();
    Start(Fade(visible));
}

Routine BeaconRenderer::Fade(bool show)
{
    if (show) {
        // Runs beside the fade, so the stagger by sibling index does not hold the fade back.
        Start(Bump());
    }
    const float from = Alpha();
    // Starts part of the way in: hiding from an opacity of 0.25 begins at 0.3 of 0.4 seconds and
    // takes the last 0.1.
    float elapsed = (show ? from : 1.0F - from) * fadeDuration;
    while (elapsed < fadeDuration) {
        elapsed = std::min(elapsed + Time::Delta(), fadeDuration);
        const float progress = elapsed / fadeDuration;
        SetAlpha(SmoothStep(from, show ? 1.0F : 0.0F, progress));
        if (!show) {
            // A stopped bounce may have left the beacon swollen, so hiding brings it back to its
            // rest size.
            transform().SetLocalScale(Lerp(transform().LocalScale(), scale, progress));
        }
        co_await NextFrame{};
    }
}

Routine BeaconRenderer::Bump()
{
    // The third sibling, with index 2, waits 0.3 seconds.
    co_await Seconds(static_cast<float>(object().SiblingIndex()) * BumpStagger);
    const float swollen = scale.x * BumpScale;
    co_await AnimationUtils::Scale(&transform(), transform().LocalScale().x, swollen, SwellDuration, Ease::BackOut);
    co_await AnimationUtils::Scale(&transform(), swollen, scale.x, SettleDuration, Ease::ExpoOut);
}

}  // namespace VEXO::AssistMode
