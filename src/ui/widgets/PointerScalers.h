// Widgets that answer the pointer by changing their scale.
#pragma once

#include "core/Engine.h"
#include "core/easing/Ease.h"
#include "engine/input/PointerEvents.h"

namespace VEXO::Orchard::Demo {

/// Enlarges its object while the pointer is over it.
class PointerScaler : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<PointerScaler>& type);

    float GetOriginalScale() const { return nativeScale; }
    /// Without `animate`, the scale that is shown stays until the next pointer event.
    void SetNativeScale(float scale, bool animate);
    void SetOriginalScaleInternal(float scale, bool animate);

    void GrowAnimation();
    void ShrinkAnimation();
    /// Takes over from the animation that is running.
    void ScaleAnimation(float origin, float target, float duration, Ease ease);
    static Routine Scale(Handle<Transform> target, float from, float to, float duration, Ease easeX, Ease easeY,
                         Ease easeZ);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit PointerScaler(bool growsWhenPressed) : growsWhenPressed(growsWhenPressed) {}

private:
    void OnCreated() override { nativeScale = transform().LocalScale().x; }

    /// An inactive object cannot animate, and takes `immediateScale` at once.
    void Answer(bool grow, float immediateScale);
    float EnlargedScale() const { return nativeScale * scaleFactor; }

    bool growsWhenPressed;
    float scaleFactor = 1.5F;
    float enterDuration = 0.2F;
    float exitDuration = 0.2F;
    Ease enterEase = Ease::ExpoOut;
    Ease exitEase = Ease::ExpoOut;
    float nativeScale = 1.0F;
    bool pointerInside = false;
};

/// Shrinks back while pressed.
class PointerOverScaler final : public PointerScaler {
public:
    static void Describe(TypeBuilder<PointerOverScaler>& type);
    PointerOverScaler() : PointerScaler(false) {}
};

/// Grows when pressed, and shrinks back when let go.
class UIScaler final : public PointerScaler {
public:
    static void Describe(TypeBuilder<UIScaler>& type);
    UIScaler() : PointerScaler(true) {}
};

}  // namespace VEXO::Orchard::Demo
