#pragma once

#include "core/easing/Ease.h"
#include "core/objects/IDependencies.h"
#include "engine/ui/CanvasGroup.h"

namespace VEXO {

/// Fades a canvas group. With auto activation its object is active exactly while the alpha is above zero.
class UIFader final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<UIFader>& type);

    float Alpha() const { return canvasGroup->Alpha(); }
    void SetAlpha(float alpha);
    bool AutoActivation() const { return autoActivation; }
    void SetAutoActivation(bool value) { autoActivation = value; }
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }

    /// Takes over from a fade that is running. Below an inactive parent the alpha is set at once.
    void Fade(float alpha) { Fade(alpha, duration, alpha > Alpha() ? easeIn : easeOut); }
    void Fade(float alpha, float seconds, Ease ease);

    void CheckDependencies() override;
    void RefreshDependencies() override;

    /// Raised by `SetAlpha`, not by the steps of a fade.
    Event<float> alphaChange;

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnCreated() override;

    void ApplyStartActivation();
    void SetObjectActive(bool active);
    Routine FadeTo(float alpha, float seconds, Ease ease);

    Handle<CanvasGroup> canvasGroup;
    float duration = 0.2F;
    Ease easeIn = Ease::ExpoInOut;
    Ease easeOut = Ease::ExpoInOut;
    bool autoActivation = true;
    bool unactiveAtStart = false;
    bool started = false;
    bool activating = false;
    Task fading;
};

}  // namespace VEXO
