/*
 * The pointer handling that controls share, and the spring that moves their drawn scale. A press,
 * a release and a disabling each stop the running motion before another change to the scale, so
 * two routines never write it at once. A subclass supplies OnClicked, which is reached only while
 * usable and after the click sound.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

constexpr float SpringSeconds = 0.4F;
constexpr float SpringDamping = 11.0F;
/// In radians a second.
constexpr float SpringFrequency = 24.0F;

}  // namespace

void Control::Describe(TypeBuilder<Control>& type)
{
    type.Base<Widget>()
        .Field("interactable", &Control::interactable)
        .Field("pressedScale", &Control::pressedScale)
        .Field("clickSound", &Control::clickSound);
}

bool Control::IsUsable() const
{
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Control::OnPointerDown(const PointerEvent&)
{
    if (IsUsable()) {
        motion.Stop();
        motion = Start(Spring(pressedScale));
    }
}

void Control::OnPointerUp(const PointerEvent&)
{
    // Usability is not asked for here, so a control switched off while it is held still springs
    // back.
    if (drawnScale != 1.0F) {
        motion.Stop();
        motion = Start(Spring(1.0F));
    }
}

void Control::OnPointerClick(const PointerEvent& event)
{
    if (!IsUsable()) {
        return;
    }
    if (clickSound) {
        AudioSource::PlayAtPoint(clickSound, transform().Position());
    }
    OnClicked(event);
}

void Control::OnDisabled()
{
    motion.Stop();
    drawnScale = 1.0F;
    Widget::OnDisabled();
}

Routine Control::Spring(float target)
{
    const float offset = drawnScale - target;
    for (float time = Time::UnscaledDelta(); time < SpringSeconds; time += Time::UnscaledDelta()) {
        // The swing starts from the present scale and dies away: at 0.4 seconds exp(-4.4) leaves
        // about 1% of the offset, so the final step onto the target is too small to notice.
        drawnScale = target + offset * std::exp(-SpringDamping * time) * std::cos(SpringFrequency * time);
        co_await NextFrame{};
    }
    drawnScale = target;
}

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Base<Control>().Field("onClick", &Button::onClick);
}

}  // namespace engine
