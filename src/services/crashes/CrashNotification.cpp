/*
 * Remembers when the latest exception was logged and draws an icon that fades out from that
 * moment. The log event only stores the time, and the drawing event works the opacity out afresh,
 * so no timer has to be run or stopped.
 */
#include "services/crashes/CrashNotification.h"

#include "engine/graphics/Overlay.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace VEXO::CrashReporting {
namespace {

constexpr float FadeSeconds = 1.0F;
constexpr int IconsAlongLongerSide = 15;

}  // namespace

void CrashNotification::Describe(TypeBuilder<CrashNotification>& type)
{
    type.Base<Component>()
        .Field("active", &CrashNotification::active)
        .Field("m_CrashNotificationTex", &CrashNotification::m_CrashNotificationTex)
        .Property("Opacity", &CrashNotification::Opacity);
}

void CrashNotification::OnEnabled()
{
    Log::Written().Add(this, &CrashNotification::HandleLog);
    Overlay::Drawing().Add(this, &CrashNotification::DisplayCrashNotification);
}

void CrashNotification::OnDisabled()
{
    Log::Written().Remove(this);
    Overlay::Drawing().Remove(this);
}

void CrashNotification::HandleLog(const LogEntry& entry)
{
    // `active` is checked as the entry arrives, so an exception logged while it is off does not
    // flash later.
    if (active && entry.level == LogLevel::Exception) {
        m_TimeLastCrash = Time::Now();
    }
}

float CrashNotification::Opacity() const
{
    // A quarter of a second after an exception this gives 0.75, and from one second on it stays at
    // 0. The starting time of -1 gives 0 even at time 0, so nothing flashes before the first
    // exception.
    return Clamp01(1.0F - (Time::Now() - m_TimeLastCrash) / FadeSeconds);
}

Rect CrashNotification::NotificationPosition()
{
    const Vec2 screen(Screen::Size());
    // A whole number of pixels, taken from the longer side so that turning the screen keeps the
    // size. At 1920 by 1080 it is 128, and the icon spans (1792, 952) to (1920, 1080).
    const int size = std::max(Screen::Width(), Screen::Height()) / IconsAlongLongerSide;
    return Rect::FromMinMax(screen - static_cast<float>(size), screen);
}

void CrashNotification::DisplayCrashNotification(Overlay& overlay)
{
    if (const float opacity = Opacity(); opacity > 0.0F) {
        overlay.FillRect(NotificationPosition(), Color::White().WithAlpha(opacity), m_CrashNotificationTex);
    }
}

}  // namespace VEXO::CrashReporting
