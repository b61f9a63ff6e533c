/*
 * Covers the screen with one image and uncovers it again by changing the image's opacity over
 * time. Hiding and showing run the same frame-by-frame fade with its ends swapped, and both colour
 * the image through `Paint`. `Clear` skips the fade, so it can also tidy up after one that was
 * stopped half-way.
 */
#include "world/transitions/BoardTransitionFadeSystem.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Castellune {

void BoardTransitionFadeSystem::Describe(TypeBuilder<BoardTransitionFadeSystem>& type)
{
    type.Base<Component>()
        .Field("m_FadeImg", &BoardTransitionFadeSystem::m_FadeImg)
        .Property("inTransition", &BoardTransitionFadeSystem::IsInTransition);
}

Routine BoardTransitionFadeSystem::HideScreen(Color color, float duration)
{
    return Fade(color.WithAlpha(0.0F), color.WithAlpha(1.0F), duration);
}

Routine BoardTransitionFadeSystem::ShowScreen(Color color, float duration)
{
    co_await Fade(color.WithAlpha(1.0F), color.WithAlpha(0.0F), duration);
    // With a duration of 0 the fade paints only its opaque start, and without this line the screen
    // would stay covered.
    Paint(color.WithAlpha(0.0F));
}

void BoardTransitionFadeSystem::Clear()
{
    if (m_FadeImg) {
        Paint(Color::Clear());
    }
}

Routine BoardTransitionFadeSystem::Fade(Color from, Color to, float duration)
{
    Color current = from;
    Paint(current);
    for (float elapsed = 0.0F; elapsed < duration;) {
        // Capped, so that the last step lands exactly on `to`. With a duration of 1 and frames of
        // 0.25, a fade to opaque shows alpha 0.25, 0.625, 0.906 and 1.
        elapsed = std::min(elapsed + Time::Delta(), duration);
        // From the current colour rather than the first, so that most of the change comes early.
        current = elapsed < duration ? Lerp(current, to, elapsed / duration) : to;
        Paint(current);
        co_await NextFrame{};
    }
}

void BoardTransitionFadeSystem::Paint(Color color)
{
    m_FadeImg->SetColor(color);
    m_FadeImg->SetEnabled(color.a > 0.0F);
}

void BoardTransitionFadeSystemInstaller::Describe(TypeBuilder<BoardTransitionFadeSystemInstaller>& type)
{
    type.Base<Installer>().Field("boardTransitionFadeSystem", &BoardTransitionFadeSystemInstaller::service);
}

}  // namespace VEXO::Castellune
