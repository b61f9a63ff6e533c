#pragma once

#include "core/injection/ServiceInstaller.h"

namespace engine {
class UIImage;
}

namespace VEXO::Castellune {

/// Owns the image that covers the screen while the hero is carried elsewhere. Until it is clear it also takes the taps.
class BoardTransitionFadeSystem final : public Component {
public:
    static void Describe(TypeBuilder<BoardTransitionFadeSystem>& type);

    /// From clear to opaque. Without a duration the screen stays clear.
    Routine HideScreen(Color color, float duration);
    /// From opaque to clear.
    Routine ShowScreen(Color color, float duration);
    void Clear();

    /// There is one screen, so only one transition runs at a time.
    bool IsInTransition() const { return transition.IsRunning(); }
    void SetTransition(Task running) { transition = std::move(running); }

private:
    Routine Fade(Color from, Color to, float duration);
    void Paint(Color color);

    Handle<UIImage> m_FadeImg;
    Task transition;
};

class BoardTransitionFadeSystemInstaller final : public ServiceInstaller<BoardTransitionFadeSystem> {
public:
    static void Describe(TypeBuilder<BoardTransitionFadeSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
