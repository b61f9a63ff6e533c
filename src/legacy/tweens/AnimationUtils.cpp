/*
 * Builds animations as coroutines that advance once per step. The fades, moves, turns, scalings
 * and plain interpolations fill in a `Tween`, which says what to watch, how to get a value from
 * the elapsed time and how to write it, and hand it to `Play`, the loop they share. `Shake` and
 * the pulsing `Bounce` run loops of their own, and the other `Bounce` chains two scalings. Each
 * routine keeps its own elapsed time and knows nothing of the others, so two that run on one
 * target overwrite each other's values.
 */
#include "legacy/tweens/AnimationUtils.h"

#include <algorithm>

#include "core/easing/Interpolation.h"
#include "core/utilities/AppUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/renderers/TextMesh.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"

namespace AnimationUtils {

using namespace VEXO;

namespace {

// In seconds. How long a pulse takes to ease back to its original scale.
constexpr float PulseReturnTime = 0.4F;

struct AxisEases {
    Ease x;
    Ease y;
    Ease z;
};

/// A change of a value of type `T`, and what is done with it. Whatever is left empty is skipped.
template <class T>
struct Tween {
    // One destroyed target is enough to end the whole tween. With no targets this is false, and
    // the tween runs its full time.
    bool IsTargetGone() const
    {
        return std::ranges::any_of(targets, [](const Handle<Object>& target) { return !target; });
    }

    std::vector<Handle<Object>> targets;
    float duration;
    T to;
    std::function<T(float elapsed)> valueAt;
    std::function<void(T)> write;
    std::function<void()> begin;
    std::function<void()> finish;
};

// Clamped so that a long frame lands on the end: 0.95 plus a delta of 0.1 gives 1.0 for a duration
// of 1.
float Advance(float elapsed, float duration)
{
    return std::clamp(elapsed + Time::Delta(), 0.0F, duration);
}

// Takes the tween by value, since the coroutine outlives the call that made it. Targets are tested
// again after every yield, before anything touches them, because they can be destroyed in between;
// `finish` is then skipped.
template <class T>
Routine Play(Tween<T> tween)
{
    if (tween.begin && !tween.IsTargetGone()) {
        tween.begin();
    }
    // The loop below does not run for such a duration, so the end value is written here, without
    // taking a frame.
    if (tween.duration <= 0.0F && tween.write && !tween.IsTargetGone()) {
        tween.write(tween.to);
    }
    for (float elapsed = 0.0F; elapsed < tween.duration && !tween.IsTargetGone();) {
        elapsed = Advance(elapsed, tween.duration);
        // The equations can miss their end by a rounding error.
        const T value = elapsed < tween.duration ? tween.valueAt(elapsed) : tween.to;
        if (tween.write) {
            tween.write(value);
        }
        co_yield value;
    }
    // Reached on the step after the one that yielded the end value, not together with it.
    if (tween.finish && !tween.IsTargetGone()) {
        tween.finish();
    }
}

template <class T>
Tween<T> Between(T from, T to, float duration, Ease ease)
{
    return {.duration = duration, .to = to, .valueAt = [=](float elapsed) {
                return Interpolation::Interpolate(from, to, elapsed, duration, ease);
            }};
}

/// Eases each axis as a number, so that the vector overshoots.
Tween<Vec3> ByAxis(Vec3 from, Vec3 to, float duration, AxisEases eases)
{
    return {.duration = duration, .to = to, .valueAt = [=](float elapsed) {
                return Vec3(Interpolation::Interpolate(from.x, to.x, elapsed, duration, eases.x),
                            Interpolation::Interpolate(from.y, to.y, elapsed, duration, eases.y),
                            Interpolation::Interpolate(from.z, to.z, elapsed, duration, eases.z));
            }};
}

/// Adds to a tween of the alpha that it shows its object first, and may hide it last.
Tween<float> FadeOf(const Handle<Component>& target, float from, Tween<float> tween, bool deactivateOnInvisible,
                    const std::function<void(float)>& setAlpha)
{
    const float to = tween.to;
    tween.targets = {target};
    tween.write = setAlpha;
    tween.begin = [=] {
        // The alpha is set before the object is activated, so that it does not appear with its old
        // one. A fade to zero leaves an inactive object inactive.
        setAlpha(from);
        if (to > 0.0F) {
            target->object().SetActive(true);
        }
    };
    tween.finish = [=] {
        setAlpha(to);
        // An exact comparison is enough, because `to` is the caller's number and not a computed
        // one. A fade that ends at 0.01 does not hide its object.
        if (to == 0.0F && deactivateOnInvisible) {
            target->object().SetActive(false);
        }
    };
    return tween;
}

Routine ScaleAll(std::vector<Handle<Transform>> transforms, Tween<Vec3> tween)
{
    // Copied before the list is moved into the closure below, which would leave nothing to watch.
    tween.targets.assign(transforms.begin(), transforms.end());
    tween.write = [transforms = std::move(transforms)](Vec3 scale) {
        for (const Handle<Transform>& transform : transforms) {
            transform->SetLocalScale(scale);
        }
    };
    return Play(std::move(tween));
}

}  // namespace

Routine Shake(Handle<Transform> transform, float duration, float magnitude, bool zShake, bool respectOrigin,
              std::function<void()> endCallback)
{
    if (!transform) {
        co_return;
    }
    // Each offset is added to this fixed point and not to the last position, so the jitter does
    // not drift: with a magnitude of 0.2, an x of 5 stays between 4.8 and 5.2. Whatever else moves
    // the object meanwhile is overwritten.
    const Vec3 origin = transform->Position();
    const auto jitter = [magnitude] { return GetRandom().Range(-magnitude, magnitude); };
    for (float elapsed = 0.0F; elapsed < duration;) {
        elapsed = Advance(elapsed, duration);
        transform->SetPosition(origin + Vec3{jitter(), jitter(), zShake ? jitter() : 0.0F});
        co_await NextFrame{};
        if (!transform) {
            co_return;
        }
    }
    // Otherwise the object stays at its last random offset. The callback runs either way, but not
    // when the transform was destroyed.
    if (respectOrigin) {
        transform->SetPosition(origin);
    }
    if (endCallback) {
        endCallback();
    }
}

Routine Bounce(Handle<Transform> transform, float amplitude, float speed, std::function<bool()> whileCondition,
               bool respectOriginalScale)
{
    if (!transform) {
        co_return;
    }
    // Only x is read and every write is uniform, so the object is expected to have the same scale
    // on all axes. `whileCondition` must hold a function, as an empty one throws when it is
    // called.
    const float originalScale = transform->LocalScale().x;
    for (float elapsed = 0.0F; transform && whileCondition();) {
        elapsed += Time::Delta();
        transform->SetLocalScale(Vec3(originalScale + std::sin(elapsed * speed) * amplitude));
        co_await NextFrame{};
    }
    if (!transform || !respectOriginalScale) {
        co_return;
    }
    // With an original scale of 1 and an amplitude of 0.25, the scale is back after 0.4 seconds,
    // while the loop goes on until 1 / 1.25 = 0.8 seconds.
    const float lastPulse = transform->LocalScale().x;
    // This outlasts the way back; callers that await the pulse are timed to it.
    for (float elapsed = 0.0F; transform && elapsed < transform->LocalScale().x / (originalScale + amplitude);) {
        elapsed += Time::Delta();
        transform->SetLocalScale(Vec3(SmoothStep(lastPulse, originalScale, Clamp01(elapsed / PulseReturnTime))));
        co_await NextFrame{};
    }
    // The test above can end the way back early, when the pulse left the scale small for its amplitude: at once when it
    // left it negative.
    if (transform) {
        transform->SetLocalScale(Vec3(originalScale));
    }
}

Routine Bounce(Handle<Transform> transform, float from, float to, float duration, Ease easeIn, Ease easeOut,
               std::function<bool()> whileCondition)
{
    const float half = duration * 0.5F;
    // The condition is asked only between whole cycles, so the scale ends at `from`. With a
    // duration of 1, a condition that turns false after 0.2 seconds still lets the cycle run out.
    while (transform && whileCondition()) {
        co_await Scale(transform, from, to, half, easeIn);
        co_await Scale(transform, to, from, half, easeOut);
        // Written as a negation so that it also catches a NaN, for which `Play` takes no frame
        // either.
        if (!(half > 0.0F)) {
            co_await NextFrame{};  // The cycle took no frame, so the condition has had no chance to change.
        }
    }
}

Routine Fade(Handle<SpriteRenderer> renderer, float from, float to, float duration, Ease equation,
             bool deactivateOnInvisible)
{
    return Play(FadeOf(renderer, from, Between(from, to, duration, equation), deactivateOnInvisible,
                       [renderer](float alpha) { renderer->color.a = alpha; }));
}

Routine Fade(Handle<UIImage> image, float from, float to, float duration, Ease equation, bool deactivateOnInvisible)
{
    return Play(FadeOf(image, from, Between(from, to, duration, equation), deactivateOnInvisible,
                       [image](float alpha) { image->SetColor(image->GetColor().WithAlpha(alpha)); }));
}

Routine Fade(Handle<TextMesh> textMesh, float from, float to, float duration, Ease equation, bool deactivateOnInvisible)
{
    return Play(FadeOf(textMesh, from, Between(from, to, duration, equation), deactivateOnInvisible,
                       [textMesh](float alpha) { textMesh->color.a = alpha; }));
}

Routine Fade(Handle<CanvasGroup> canvasGroup, float from, float to, float duration, Ease equation,
             bool deactivateOnInvisible)
{
    auto tween = FadeOf(canvasGroup, from, Between(from, to, duration, equation), deactivateOnInvisible,
                        [canvasGroup](float alpha) { canvasGroup->SetAlpha(alpha); });
    // An ease that overshoots to 1.1 is held at 1. The last step writes `to` as it was given,
    // because `Play` does not ask `valueAt` there.
    tween.valueAt = [eased = tween.valueAt](float elapsed) { return Clamp01(eased(elapsed)); };
    // No last write, which would undo the first step of a fade that has taken over.
    tween.finish = [=] {
        if (to == 0.0F && deactivateOnInvisible) {
            canvasGroup->object().SetActive(false);
        }
    };
    return Play(std::move(tween));
}

Routine Fade(Handle<AudioSource> audio, float from, float to, float duration, Ease equation)
{
    // Both ends are clamped as well, because `Play` writes the end value without going through
    // `valueAt`. Only the volume changes: a source faded to zero is not stopped.
    auto tween = Between(Clamp01(from), Clamp01(to), duration, equation);
    tween.targets = {audio};
    tween.valueAt = [eased = tween.valueAt](float elapsed) { return Clamp01(eased(elapsed)); };
    tween.write = [audio](float volume) { audio->SetVolume(volume); };
    return Play(std::move(tween));
}

Routine ChangeColor(Handle<SpriteRenderer> renderer, Color from, Color to, float duration, Ease equation)
{
    auto tween = Between(from, to, duration, equation);
    // With no `begin`, the first color written is already one step on from `from`.
    tween.targets = {renderer};
    tween.write = [renderer](Color color) { renderer->color = color; };
    return Play(std::move(tween));
}

Routine Move(Handle<Transform> transform, Vec3 from, Vec3 to, float duration, Ease equation, bool global)
{
    co_await Move(std::move(transform), from, to, duration, equation, equation, equation, global);
}

Routine Move(Handle<Transform> transform, Vec3 from, Vec3 to, float duration, Ease easeX, Ease easeY, Ease easeZ,
             bool global)
{
    // Different eases bend the path: a linear x with an eased y gives a curve instead of a
    // straight line.
    auto tween = ByAxis(from, to, duration, {easeX, easeY, easeZ});
    tween.targets = {transform};
    tween.write = std::bind_front(global ? &Transform::SetPosition : &Transform::SetLocalPosition, transform);
    return Play(std::move(tween));
}

Routine RotatetY(Handle<Transform> transform, float from, float to, float duration, Ease equation)
{
    // The angle is eased as a plain number and does not look for the shorter way: 350 to 10 runs
    // down through 180, whereas 350 to 370 goes on by 20.
    auto tween = Between(from, to, duration, equation);
    tween.targets = {transform};
    tween.write = [transform](float angle) { AppUtils::SetYRot(transform->object(), angle); };
    return Play(std::move(tween));
}

Routine RotatetZ(Handle<Transform> transform, float from, float to, float duration, Ease equation)
{
    auto tween = Between(from, to, duration, equation);
    tween.targets = {transform};
    tween.write = [transform](float angle) { AppUtils::SetZRot(transform->object(), angle); };
    return Play(std::move(tween));
}

Routine Interpolate(Vec3 from, Vec3 to, float duration, Ease ease)
{
    // There is no target and no writer, so the caller takes each value from the routine as it is
    // stepped. A duration of zero yields nothing, and the caller has to apply `to` itself.
    return Play(ByAxis(from, to, duration, {ease, ease, ease}));
}

Routine Interpolate(float from, float to, float duration, Ease ease)
{
    return Play(Between(from, to, duration, ease));
}

Routine Scale(Handle<Transform> transform, float from, float to, float duration, Ease equation)
{
    co_await Scale(std::move(transform), from, to, duration, equation, equation, equation);
}

Routine Scale(Handle<Transform> transform, float from, float to, float duration, Ease easeX, Ease easeY, Ease easeZ)
{
    return ScaleAll({std::move(transform)}, ByAxis(Vec3(from), Vec3(to), duration, {easeX, easeY, easeZ}));
}

Routine Scale(Handle<Transform> transform, Vec3 from, Vec3 to, float duration, Ease ease)
{
    return ScaleAll({std::move(transform)}, ByAxis(from, to, duration, {ease, ease, ease}));
}

// The transforms share one elapsed time and so stay in step, but when one of them is destroyed the
// others stop where they are.
Routine Scale(float from, float to, float duration, Ease ease, std::vector<Handle<Transform>> transforms)
{
    return ScaleAll(std::move(transforms), ByAxis(Vec3(from), Vec3(to), duration, {ease, ease, ease}));
}

Routine Delay(float delay, Routine routine)
{
    co_await Seconds(delay);
    // The inner routine is stepped by hand so that its values reach whoever steps this one. It is
    // owned by this coroutine and ends with it.
    while (routine.Step()) {
        co_yield routine.Current();
    }
}

}  // namespace AnimationUtils
