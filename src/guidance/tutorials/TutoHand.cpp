/*
 * Animates the pointing hand through routines that take effect only while a caller runs them.
 * Fades and clicks change the sprite renderer, while moves and scalings change the hand's
 * transform, so a scaling can run beside a move.
 */
#include "guidance/tutorials/TutoHand.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {

namespace {

constexpr float PoseDuration = 0.1F;

}  // namespace

void TutoHand::Describe(TypeBuilder<TutoHand>& type)
{
    type.Base<Component>()
        .Field("spriteRenderer", &TutoHand::spriteRenderer)
        .Field("handIddle", &TutoHand::handIddle)
        .Field("handFingerUp", &TutoHand::handFingerUp)
        .Field("handFingerDown", &TutoHand::handFingerDown);
}

Routine TutoHand::Show(bool value, float duration)
{
    const Color from = spriteRenderer->color;
    // Only the alpha changes, and it starts from its present value, so a fade that cuts another
    // short goes on without a jump.
    const Color to = from.WithAlpha(value ? 1.0F : 0.0F);
    co_await AnimationUtils::ChangeColor(spriteRenderer, from, to, duration, Ease::QuadIn);
}

void TutoHand::Hide()
{
    spriteRenderer->color.a = 0.0F;
    spriteRenderer->sprite = handIddle;  // A click may have been cut short.
}

Routine TutoHand::Click()
{
    const std::array poses{handFingerUp, handFingerDown, handIddle};
    for (const Asset<Sprite>& pose : poses) {
        // The wait precedes each pose: finger up at 0.1 s, down at 0.2 s, and idle at 0.3 s, when
        // the click ends.
        co_await Seconds(PoseDuration);
        spriteRenderer->sprite = pose;
    }
}

Routine TutoHand::MoveTo(Vec3 to, float duration, Ease ease, bool localPos)
{
    co_await MoveFromTo(Position(localPos), to, duration, ease, localPos);
}

Routine TutoHand::MoveFromTo(Vec3 from, Vec3 to, float duration, Ease ease, bool localPos)
{
    // The depth is read in the same space as the move: a hand at z 1 sent to a target at z 5 stays
    // at 1.
    from.z = to.z = Position(localPos).z;
    co_await AnimationUtils::Move(&transform(), from, to, duration, ease, !localPos);
}

Routine TutoHand::Scale(float from, float to, float duration, Ease ease)
{
    co_await AnimationUtils::Scale(&transform(), from, to, duration, ease);
}

Routine TutoHand::Scale(float to, float duration, Ease ease)
{
    // Reads x alone, so it relies on the hand being scaled evenly.
    co_await Scale(transform().LocalScale().x, to, duration, ease);
}

}  // namespace VEXO::Castellune
