/*
 * Measures how long a press is held and raises completion when the time reaches the timer, or
 * failure on an earlier release. The pointer handlers only flip a flag; OnUpdate moves the time
 * and draws it as fill and, optionally, scale.
 */
#include "ui/profiles/TimedButton.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Castellune {
namespace {

constexpr float FillSmoothing = 0.3F;
constexpr float ScaleSmoothing = 0.25F;

}  // namespace

void TimedButton::Describe(TypeBuilder<TimedButton>& type)
{
    type.Base<View>()
        .Field("onComplete", &TimedButton::onComplete)
        .Field("onFailure", &TimedButton::onFailure)
        .Field("timer", &TimedButton::timer)
        .Field("scaleOffset", &TimedButton::scaleOffset)
        .Field("fillImage", &TimedButton::fillImage)
        .Property("elapsed", &TimedButton::elapsed);
}

void TimedButton::OnCreated()
{
    scaleOrigin = transform().LocalScale().x;
}

void TimedButton::OnPointerUp(const PointerEvent&)
{
    // The exchange ends the hold and tells whether one was on, so a release after completion or
    // after hiding raises no failure.
    if (std::exchange(counting, false) && elapsed < timer) {
        onFailure.Raise();
    }
}

void TimedButton::EndHold()
{
    counting = false;
    elapsed = 0.0F;
}

void TimedButton::OnAnimateVisible(bool value)
{
    if (!value) {
        EndHold();
    }
    View::OnAnimateVisible(value);
}

void TimedButton::OnUpdate()
{
    if (timer <= 0.0F) {
        return;
    }
    // Letting go drains the time instead of clearing it: 0.6 s held, then 0.2 s released, leaves
    // 0.4 s, from which a new press goes on.
    elapsed = std::clamp(elapsed + (counting ? Time::Delta() : -Time::Delta()), 0.0F, timer);
    const float progress = elapsed / timer;
    fillImage->SetFillAmount(SmoothStep(fillImage->FillAmount(), progress, FillSmoothing));
    if (scaleOffset > 0.0F) {
        const float target = scaleOrigin * (1.0F + progress * scaleOffset);
        transform().SetLocalScale(Vec3(SmoothStep(transform().LocalScale().x, target, ScaleSmoothing)));
    }
    if (elapsed >= timer) {
        // Reset before the event, so a finger that stays down does not complete again.
        EndHold();
        onComplete.Raise();
    }
}

}  // namespace VEXO::Castellune
