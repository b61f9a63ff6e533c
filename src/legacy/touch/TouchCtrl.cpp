/*
 * Turns the engine's input into the touches of a frame. The tablet controller passes the engine's
 * touches on; the mouse controller makes up a single one from what `ReadButton` gathers, and
 * remembers between calls whether the button is held, and where and when the touch began. Because
 * `LTouch` advances that memory, its answer depends on the calls before it.
 */
#include "legacy/touch/TouchCtrl.h"

#include <algorithm>

#include "engine/runtime/Time.h"

using namespace engine;

namespace {

struct ButtonState {
    Vec2 position;
    bool isHeld;
    bool wentDown;
    bool wentUp;
};

ButtonState ReadButton()
{
    const Input& input = GetInput();
    if (const auto finger = std::ranges::find(input.Touches(), 0, &Touch::fingerId); finger != input.Touches().end()) {
        return {finger->position, finger->IsDown(), finger->phase == TouchPhase::Began, !finger->IsDown()};
    }
    constexpr MouseButton Left = MouseButton::Left;
    return {input.PointerPosition(), input.IsHeld(Left), input.WentDown(Left), input.WentUp(Left)};
}

}  // namespace

std::vector<Touch> TabletteTouchCtrl::LTouch()
{
    return GetInput().Touches();
}

Vec3 TabletteTouchCtrl::MousePosition() const
{
    return {GetInput().PointerPosition(), 0.0F};
}

int TabletteTouchCtrl::TouchCount() const
{
    return static_cast<int>(std::ranges::count_if(GetInput().Touches(), &Touch::IsDown));
}

std::vector<Touch> MouseTouchCtrl::LTouch()
{
    const ButtonState button = ReadButton();
    TouchPhase phase = TouchPhase::Ended;
    if (button.wentDown) {
        m_MouseLastPos = m_MousePosStart = button.position;
        // When the button goes down and up within one frame, this call reports Began and the next
        // one Ended, because the hold is still set.
        m_IsHold = true;
        m_StartTouchTime = Time::Now();
        phase = TouchPhase::Began;
    } else if (m_IsHold && button.isHeld) {
        phase = FollowHeld(button.position);
    } else if (m_IsHold || button.wentUp) {
        // Also when the button went up in a frame in which nobody asked.
        m_IsHold = false;
        phase = GetInput().LostFocus() ? TouchPhase::Canceled : TouchPhase::Ended;
    } else {
        return {};
    }
    return {TouchCreator::CreateTouch(0, 1, button.position, m_MousePosStart - button.position,
                                      Time::Now() - m_StartTouchTime, phase)};
}

TouchPhase MouseTouchCtrl::FollowHeld(Vec2 pointer)
{
    // Taken before the start can be reset below. A pointer that moves 3 pixels and then rests is
    // reported as Moved until more than 0.5 seconds have passed; the start then jumps to the
    // pointer, and the next frame is Stationary.
    const bool hasLeftStart = glm::distance(m_MousePosStart, pointer) > m_MouseScrollThreshold;
    if (glm::distance(m_MouseLastPos, pointer) > m_MouseScrollThreshold) {
        m_MouseLastPos = pointer;
        m_StartDragTime = Time::Now();
    } else if (Time::Now() - m_StartDragTime > m_DragTimeTreshold) {
        m_MouseLastPos = m_MousePosStart = pointer;
        m_StartDragTime = Time::Now();
    }
    return hasLeftStart ? TouchPhase::Moved : TouchPhase::Stationary;
}
