/*
 * Derives the height of two black bars from the fixed-step clock instead of adding to it step by
 * step. Update_LL turns the time since the last change of state into a height, ComputeRect turns
 * that into two rectangles, and OnGUI fills them. StartAction has to run first, because it sets
 * the final height that later steps scale.
 */
#include "legacy/actions/ActionFakeCinemaScreen.h"

#include "engine/content/Resources.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {

constexpr int BarsPerScreenHeight = 8;

}  // namespace

ActionFakeCinemaScreen::ActionFakeCinemaScreen() : m_Tex(GetResources().Load<Sprite>("Images/Fx/white64")) {}

void ActionFakeCinemaScreen::StartDisappearing()
{
    m_State = State::Disappearing;
    m_StartTime = Time::Fixed();
}

void ActionFakeCinemaScreen::ComputeRect()
{
    const Vec2 screen(Screen::Size());
    m_RectTop = {0.0F, 0.0F, screen.x, m_BlackRectHeight};
    m_RectBottom = {0.0F, screen.y - m_BlackRectHeight, screen.x, m_BlackRectHeight};
}

void ActionFakeCinemaScreen::StartAction()
{
    // Integer division keeps the bars on whole pixels: heights of 1080 and 1085 both give 135.
    const int wholePixels = Screen::Height() / BarsPerScreenHeight;
    m_StartTime = Time::Fixed();
    m_State = State::Appearing;
    m_BlackRectHeight = 0.0F;
    m_BlackRectHeightFinal = static_cast<float>(wholePixels);
    ComputeRect();
}

bool ActionFakeCinemaScreen::Update_LL()
{
    const float endTime = m_StartTime + m_ApparitionLength;
    const bool isOver = Time::Fixed() > endTime;
    const float progress = isOver ? 1.0F : InverseLerp(m_StartTime, endTime, Time::Fixed());
    const bool isLeaving = m_State == State::Disappearing;
    if (isLeaving || m_State == State::Appearing) {
        // With a final height of 100 and a quarter of the time gone, the bars are 25 high on the
        // way in and 75 on the way out.
        m_BlackRectHeight = m_BlackRectHeightFinal * (isLeaving ? 1.0F - progress : progress);
        if (isOver) {
            m_State = isLeaving ? State::Invisible : State::Visible;
        }
    }
    // Also done while the bars rest, so that their placing follows a change of screen size.
    ComputeRect();
    // `isLeaving` was read before the state changed, so the step that sets Invisible is also the
    // one that ends the action.
    return !(isLeaving && isOver);
}

void ActionFakeCinemaScreen::OnGUI(Overlay& overlay)
{
    if (m_State != State::Invisible) {
        overlay.FillRect(m_RectTop, Color::Black(), m_Tex);
        overlay.FillRect(m_RectBottom, Color::Black(), m_Tex);
    }
}
