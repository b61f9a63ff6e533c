/*
 * Animates a bubble by scaling it between 0 and 1 and by shaking it in place. Showing, hiding and
 * shaking go through `Interrupt`, which stops the running routine and settles the bubble before
 * the next one starts. What they share is `restPosition`, which holds a value only during a shake,
 * while the `Animator` is switched off.
 */
#include "world/trading/BoardTradingBubbleView.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {

namespace {

/// How long a bubble that is not at full size takes to get there before it shakes.
constexpr float CatchUpTime = 0.2F;

}  // namespace

void BoardTradingBubbleView::Describe(TypeBuilder<BoardTradingBubbleView>& type)
{
    using Self = BoardTradingBubbleView;
    type.Base<View>()
        .Field("image", &Self::image)
        .Field("text", &Self::text)
        .Field("refreshAtStart", &Self::refreshAtStart)
        .Field("sprite", &Self::sprite)
        .Field("count", &Self::count)
        .Field("showDuration", &Self::showDuration)
        .Field("showEase", &Self::showEase)
        .Field("hideDuration", &Self::hideDuration)
        .Field("hideEase", &Self::hideEase)
        .Field("wrongShakeDuration", &Self::wrongShakeDuration)
        .Field("wrongShakeAmplitude", &Self::wrongShakeAmplitude)
        .Field("onShow", &Self::onShow)
        .Field("onHide", &Self::onHide)
        .Field("onShake", &Self::onShake);
}

void BoardTradingBubbleView::SetSprite(Sprite* value)
{
    sprite = value;
    image->SetSprite(sprite);
}

void BoardTradingBubbleView::SetCount(int value)
{
    count = value;
    text->SetText(std::to_string(count));
}

void BoardTradingBubbleView::Refresh()
{
    SetSprite(sprite);
    SetCount(count);
}

void BoardTradingBubbleView::Show(float duration, Ease ease)
{
    // A finished `Shrink` leaves the object inactive, so it is woken before a routine starts on
    // it.
    object().SetActive(true);
    Interrupt();
    onShow.Raise();
    // Grows from 0 even when the bubble is partly visible, whereas `Shake` goes on from the
    // current scale.
    Start(AnimationUtils::Scale(&transform(), 0.0F, 1.0F, duration, ease));
}

void BoardTradingBubbleView::Hide(float duration, Ease ease)
{
    if (object().IsActiveInHierarchy()) {
        onHide.Raise();
        Interrupt();
        Start(Shrink(duration, ease));
    }
}

void BoardTradingBubbleView::Wrong(float duration, float amplitude)
{
    object().SetActive(true);
    Interrupt();
    Start(Shake(duration, amplitude));
}

Routine BoardTradingBubbleView::Shrink(float duration, Ease ease)
{
    onHide.Raise();
    co_await AnimationUtils::Scale(&transform(), 1.0F, 0.0F, duration, ease);
    object().SetActive(false);
}

Routine BoardTradingBubbleView::Shake(float duration, float amplitude)
{
    const Handle place = &transform();
    // The interrupted routine may have left the bubble part-grown. At a scale of 0.4 it first
    // grows from 0.4 to 1 within `CatchUpTime`, as nothing else would finish the growth.
    if (const float scale = place->LocalScale().x; scale < 1.0F) {
        co_await AnimationUtils::Scale(place, scale, 1.0F, CatchUpTime, Ease::ExpoOut);
    }

    // Stored before the shake first moves the bubble, so that an interruption at any later point
    // can undo the offset.
    restPosition = place->LocalPosition();
    SetBobbing(false);
    onShake.Raise();
    co_await AnimationUtils::Shake(place, duration, amplitude);
    ComeToRest();
}

void BoardTradingBubbleView::Interrupt()
{
    // A stopped shake never reaches its own `ComeToRest`, hence the call below. It comes after the
    // stop, so that the shake cannot move the bubble again.
    StopAllRoutines();
    ComeToRest();
}

void BoardTradingBubbleView::ComeToRest()
{
    // Without a stored position no shake is under way and nothing is touched, so the end of a
    // shake, an interruption and a disabling can all call this, even one after another.
    if (restPosition) {
        transform().SetLocalPosition(*restPosition);
        restPosition.reset();
        SetBobbing(true);
    }
}

void BoardTradingBubbleView::SetBobbing(bool bobbing)
{
    if (auto* machine = GetComponent<Animator>()) {
        machine->SetEnabled(bobbing);
    }
}

void BoardTradingBubbleView::CheckDependencies()
{
    RequireLink(image, "no image found in ", *this);
    RequireLink(text, "no text found in ", *this);
}

void BoardTradingBubbleView::OnStart()
{
    View::OnStart();
    // The setters store what they are given, so values set before the start survive this.
    if (refreshAtStart) {
        Refresh();
    }
}

}  // namespace VEXO::Castellune
