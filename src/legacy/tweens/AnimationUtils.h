// Tweens: routines that ease one property of an object over a time.
//
//     co_await AnimationUtils::Scale(&transform(), 0.0F, 1.0F, 0.3F, Ease::BackOut);
//
// The first change is made in the frame of the start, the last lands on the end value, and the routine ends a frame
// later. With a duration of 0 or less the end value is written at once. A tween whose target is gone ends quietly.
// Each step yields the value that it wrote.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "core/Engine.h"
#include "core/easing/Ease.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class SpriteRenderer;
class TextMesh;
class UIImage;
}  // namespace engine

namespace AnimationUtils {

using engine::Handle;
using engine::Routine;
using engine::Transform;
using engine::Vec3;
using VEXO::Ease;

/// Jitters the world position; `respectOrigin` puts it back afterwards.
Routine Shake(Handle<Transform> transform, float duration, float magnitude, bool zShake = false,
              bool respectOrigin = true, std::function<void()> endCallback = {});

/// Pulses the scale on a sine of `speed` radians a second; `respectOriginalScale` eases it back afterwards.
Routine Bounce(Handle<Transform> transform, float amplitude, float speed, std::function<bool()> whileCondition,
               bool respectOriginalScale = true);
/// Scales out and back once in every `duration`. A cycle that has begun is completed.
Routine Bounce(Handle<Transform> transform, float from, float to, float duration, Ease easeIn, Ease easeOut,
               std::function<bool()> whileCondition);

/// These four ease the alpha. Fading to more than 0 activates the object first.
Routine Fade(Handle<engine::SpriteRenderer> renderer, float from, float to, float duration, Ease equation,
             bool deactivateOnInvisible = false);
Routine Fade(Handle<engine::UIImage> image, float from, float to, float duration, Ease equation,
             bool deactivateOnInvisible = false);
Routine Fade(Handle<engine::TextMesh> textMesh, float from, float to, float duration, Ease equation,
             bool deactivateOnInvisible = false);
Routine Fade(Handle<engine::CanvasGroup> canvasGroup, float from, float to, float duration, Ease equation,
             bool deactivateOnInvisible = false);
/// Eases the volume; both ends are clamped to [0, 1].
Routine Fade(Handle<engine::AudioSource> audio, float from, float to, float duration, Ease equation);

Routine ChangeColor(Handle<engine::SpriteRenderer> renderer, engine::Color from, engine::Color to, float duration,
                    Ease equation);

/// In world space when `global`, else in local space. Moves and scales overshoot with their ease. The forms with one
/// ease hand their work to those with three, as a nested routine, so that they yield no value of their own.
Routine Move(Handle<Transform> transform, Vec3 from, Vec3 to, float duration, Ease equation, bool global);
Routine Move(Handle<Transform> transform, Vec3 from, Vec3 to, float duration, Ease easeX, Ease easeY, Ease easeZ,
             bool global);

/// These set the whole local rotation, in degrees about one axis.
Routine RotatetY(Handle<Transform> transform, float from, float to, float duration, Ease equation);
Routine RotatetZ(Handle<Transform> transform, float from, float to, float duration, Ease equation);

/// These only yield the values, for a caller that steps them by hand; none at all without a positive duration.
Routine Interpolate(Vec3 from, Vec3 to, float duration, Ease ease);
Routine Interpolate(float from, float to, float duration, Ease ease);

Routine Scale(Handle<Transform> transform, float from, float to, float duration, Ease equation);
Routine Scale(Handle<Transform> transform, float from, float to, float duration, Ease easeX, Ease easeY, Ease easeZ);
Routine Scale(Handle<Transform> transform, Vec3 from, Vec3 to, float duration, Ease ease);
/// Ends as soon as any of the transforms is gone.
Routine Scale(float from, float to, float duration, Ease ease, std::vector<Handle<Transform>> transforms);

Routine Delay(float delay, Routine routine);

/// Runs the routine, then calls back.
template <class T>
Routine Callback(Routine routine, T param, std::type_identity_t<std::function<void(T)>> callback)
{
    while (routine.Step()) {
        co_yield routine.Current();
    }
    callback(param);
}

}  // namespace AnimationUtils
