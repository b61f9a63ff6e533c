// The pointing hand with which the lessons show the child where to tap.
#pragma once

#include "core/Engine.h"
#include "core/easing/Ease.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace VEXO::Castellune {

class TutoHand final : public Component {
public:
    static void Describe(TypeBuilder<TutoHand>& type);

    /// Fades in or out.
    Routine Show(bool value, float duration);
    /// At once. A fade that is running goes on regardless.
    void Hide();
    Routine Click();

    /// These two keep the hand's depth.
    Routine MoveTo(Vec3 to, float duration, Ease ease, bool localPos);
    Routine MoveFromTo(Vec3 from, Vec3 to, float duration, Ease ease, bool localPos);

    Routine Scale(float from, float to, float duration, Ease ease);
    Routine Scale(float to, float duration, Ease ease);

private:
    Vec3 Position(bool localPos) const { return localPos ? transform().LocalPosition() : transform().Position(); }

    Handle<SpriteRenderer> spriteRenderer;
    Asset<Sprite> handIddle;
    Asset<Sprite> handFingerUp;
    Asset<Sprite> handFingerDown;
};

}  // namespace VEXO::Castellune
