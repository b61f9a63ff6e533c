/*
 * Scales an object between its native and its enlarged size in answer to the pointer. The handlers
 * record whether the pointer is inside and pass the wanted direction to Answer, which animates an
 * active object and sets an inactive one directly. The two final classes differ only in
 * `growsWhenPressed`, which decides the direction on press and is reversed on release.
 */
#include "ui/widgets/PointerScalers.h"

#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Orchard::Demo {

void PointerScaler::Describe(TypeBuilder<PointerScaler>& type)
{
    type.Base<Component>()
        .Field("scaleFactor", &PointerScaler::scaleFactor)
        .Field("enterDuration", &PointerScaler::enterDuration)
        .Field("exitDuration", &PointerScaler::exitDuration)
        .Field("enterEase", &PointerScaler::enterEase)
        .Field("exitEase", &PointerScaler::exitEase);
}

void PointerOverScaler::Describe(TypeBuilder<PointerOverScaler>& type)
{
    type.Base<PointerScaler>();
}

void UIScaler::Describe(TypeBuilder<UIScaler>& type)
{
    type.Base<PointerScaler>();
}

void PointerScaler::SetNativeScale(float scale, bool animate)
{
    // An unchanged scale starts nothing, even with `animate` set, so an animation already running
    // is left alone.
    if (scale != nativeScale) {
        SetOriginalScaleInternal(scale, animate);
    }
}

void PointerScaler::SetOriginalScaleInternal(float scale, bool animate)
{
    nativeScale = scale;
    if (!animate) {
        return;
    }
    // The new scale applies to the state the pointer is in: a native scale of 2 with a factor of
    // 1.5 leads to 3 while hovered, and to 2 otherwise.
    const float target = pointerInside ? EnlargedScale() : nativeScale;
    if (object().IsActiveInHierarchy()) {
        ScaleAnimation(transform().LocalScale().x, target, enterDuration, enterEase);
    } else {
        transform().SetLocalScale(Vec3(target));
    }
}

void PointerScaler::GrowAnimation()
{
    // Starts from the scale now shown, so interrupting a shrink does not make the object jump.
    // Only x is read, as the scale is taken to be uniform.
    ScaleAnimation(transform().LocalScale().x, EnlargedScale(), enterDuration, enterEase);
}

void PointerScaler::ShrinkAnimation()
{
    ScaleAnimation(transform().LocalScale().x, nativeScale, exitDuration, exitEase);
}

void PointerScaler::ScaleAnimation(float origin, float target, float duration, Ease ease)
{
    // Two routines writing the same scale would fight, so the old one ends before the new one
    // starts.
    StopAllRoutines();
    Start(Scale(&transform(), origin, target, duration, ease, ease, ease));
}

Routine PointerScaler::Scale(Handle<Transform> target, float from, float to, float duration, Ease easeX, Ease easeY,
                             Ease easeZ)
{
    return AnimationUtils::Scale(std::move(target), from, to, duration, easeX, easeY, easeZ);
}

void PointerScaler::Answer(bool grow, float immediateScale)
{
    if (!object().IsActiveInHierarchy()) {
        transform().SetLocalScale(Vec3(immediateScale));
    } else if (grow) {
        GrowAnimation();
    } else {
        ShrinkAnimation();
    }
}

void PointerScaler::OnPointerEnter(const PointerEvent&)
{
    pointerInside = true;
    Answer(true, EnlargedScale());
}

void PointerScaler::OnPointerExit(const PointerEvent&)
{
    pointerInside = false;
    Answer(false, nativeScale);
}

void PointerScaler::OnPointerDown(const PointerEvent&)
{
    Answer(growsWhenPressed, nativeScale);
}

void PointerScaler::OnPointerUp(const PointerEvent&)
{
    // Once the pointer has left, OnPointerExit has already sent the object back to its native
    // scale, and a release outside must not enlarge it again.
    if (pointerInside) {
        Answer(!growsWhenPressed, EnlargedScale());
    }
}

}  // namespace VEXO::Orchard::Demo
