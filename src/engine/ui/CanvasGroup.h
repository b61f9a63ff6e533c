// Components that act on everything below them in a canvas.
#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether no enabled group on or above the object has interaction switched off.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return alpha; }
    /// Clamped to [0, 1]. At 0 nothing below is drawn or hit.
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether the buttons, toggles and fields below answer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, presses go through everything below.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1.0F;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Nothing below is drawn or hit outside this object's rectangle.
class RectMask final : public Widget {
public:
    static void Describe(TypeBuilder<RectMask>& type);
};

}  // namespace engine
