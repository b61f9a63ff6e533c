/*
 * Draws a text whose place and opacity are interpolated between timed waypoints, and whose letters
 * can appear one by one. The constructors all lead to Create, which lays down two waypoints, and
 * some then adjust the ends. Update_LL has ComputePos store the current position and alpha for
 * OnGUI, while the visible letters are worked out from the clock at drawing time. Times count from
 * the stamp that StartAction sets.
 */
#include "legacy/actions/ActionShowText.h"

#include "core/math/LegacyMath.h"
#include "core/utilities/StringExt.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Overlay.h"
#include "engine/runtime/Time.h"
#include "legacy/text/TextMgr.h"

using namespace engine;

ActionShowText::ActionShowText(Vec2 position, int skinSize, std::string text, float howLong, std::string style)
    : ActionShowText(position, skinSize, std::move(text), howLong, Color::Clear(), true, std::move(style))
{
}

ActionShowText::ActionShowText(Vec2 position, int skinSize, std::string text, float howLong, Color color,
                               bool letterByLetter, std::string style)
    : m_LetterByLetter(letterByLetter), m_StyleName(std::move(style))
{
    Create(position, skinSize, std::move(text), howLong, color);
}

ActionShowText::ActionShowText(Vec2 start, Vec2 end, int skinSize, std::string text, float howLong, std::string style)
    : ActionShowText(start, skinSize, std::move(text), howLong, std::move(style))
{
    // The last waypoint keeps its time of `howLong`, so the movement is spread over the whole life
    // of the text.
    m_LPosTarget.back().m_P = end;
}

ActionShowText::ActionShowText(Vec2 position, int skinSize, float startAlpha, float endAlpha, std::string text,
                               float howLong, std::string style)
    : ActionShowText(position, skinSize, std::move(text), howLong, std::move(style))
{
    // Stored here as well as in the waypoint, since a draw before the first step would otherwise
    // use the 1 that Create has set.
    m_Alpha = startAlpha;
    m_LPosTarget.front().m_Alpha = startAlpha;
    m_LPosTarget.back().m_Alpha = endAlpha;
}

ActionShowText::ActionShowText(Rect box, int skinSize, std::string text, float howLong, Color color,
                               bool letterByLetter, std::string style)
    : ActionShowText(box.Min(), skinSize, std::move(text), howLong, color, letterByLetter, std::move(style))
{
    m_Width = box.width;
    m_Height = box.height;
}

void ActionShowText::Create(Vec2 position, int skinSize, std::string text, float howLong, Color color)
{
    m_Pos = position;
    m_Text = std::move(text);
    m_HowLong = howLong;
    m_TextColor = color;
    m_SkinSize = skinSize;
    m_Alpha = 1.0F;
    m_LPosTarget = {{position, 0.0F, 1.0F}, {position, howLong, 1.0F}};
}

void ActionShowText::SetStartingPos(Vec2 position)
{
    // Writes a whole new waypoint, so its alpha goes back to 1; a different starting alpha has to
    // be set after this call.
    m_LPosTarget.at(0) = {position, 0.0F, 1.0F};
    m_Pos = position;
}

ActionShowText::Stretch ActionShowText::ComputeInter(float time) const
{
    const float elapsed = time - m_StartTime;
    std::size_t from = 0;
    // Visits the inner waypoints, so that `from + 1` exists, and keeps the last one passed, which
    // needs ascending times. With times 0, 1 and 3 and 2 seconds elapsed, `from` is 1.
    for (std::size_t index = 1; index + 1 < m_LPosTarget.size(); ++index) {
        if (elapsed > m_LPosTarget[index].m_Time) {
            from = index;
        }
    }
    const float start = m_LPosTarget.at(from).m_Time;
    // With fewer than two waypoints, one of these `at` calls throws std::out_of_range.
    const float length = m_LPosTarget.at(from + 1).m_Time - start;
    // In the example above the quotient is (2 - 1) / 2 = 0.5. Two waypoints at the same time would
    // divide by zero, so that stretch counts as completed.
    return {from, length != 0.0F ? MathUtil::AsPercent((elapsed - start) / length) : 1.0F};
}

void ActionShowText::ComputePos(float time)
{
    const auto [index, fraction] = ComputeInter(time);
    // Plain indexing is enough here, because ComputeInter has already reached both waypoints
    // through `at`.
    m_Pos = Lerp(m_LPosTarget[index].m_P, m_LPosTarget[index + 1].m_P, fraction);
    m_Alpha = Lerp(m_LPosTarget[index].m_Alpha, m_LPosTarget[index + 1].m_Alpha, fraction);
}

std::string ActionShowText::VisibleText() const
{
    // At 30 letters a second, 0.25 seconds give 7.5, so 7 letters show.
    const int letters = std::max(0, FloorToInt(m_NbLetterPerSec * (Time::Now() - m_StartTime)));
    // Looked up before it is cut, so that letters are counted in the displayed text and not in the
    // key.
    const std::string text = m_UseTextMgr ? TextMgr::GetParametrisedWord(m_Text) : m_Text;
    return m_LetterByLetter ? VEXO::StringExt::Truncate(text, letters) : text;
}

void ActionShowText::StartAction()
{
    m_StartTime = Time::Now();
}

bool ActionShowText::Update_LL()
{
    if (m_HowLong <= Time::Now() - m_StartTime) {
        return false;
    }
    ComputePos(Time::Now());
    return true;
}

void ActionShowText::OnGUI(Overlay& overlay)
{
    // Swapped before the opacities are multiplied, so that the clear colour's own alpha does not
    // hide the text.
    const Color color = m_TextColor == Color::Clear() ? Color::White() : m_TextColor;
    // Three opacities are multiplied: 0.8 from the colour, 0.5 from the waypoints and 0.5 from
    // `m_TexteAlpha` give 0.2.
    overlay.Label(RectUtil::SyncRectCenter({0.0F, 0.0F, m_Width, m_Height}, m_Pos), VisibleText(),
                  static_cast<float>(m_SkinSize), color.WithAlpha(color.a * m_Alpha * m_TexteAlpha), m_Anchor,
                  GetResources().Load<Font>("fonts/" + m_StyleName));
}
