// The look of a compass: renderers in the world, or a canvas.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class Renderer;
}

namespace VEXO {
class UIFader;
}

namespace VEXO::AssistMode {

/// Fades its renderers together.
class BeaconCompassRenderer : public Component {
public:
    static void Describe(TypeBuilder<BeaconCompassRenderer>& type);

    bool Visible() const { return visible; }
    /// Switches the renderers at once, leaving their opacity as it is.
    virtual void SetVisible(bool value);
    /// Takes the share of the duration that the present opacity leaves.
    virtual Routine AnimateVisible(bool value);

protected:
    bool visible = false;

private:
    void OnCreated() override { SetVisible(visible); }

    void EnableRenderers(bool enabled);
    void ApplyAlpha();

    std::vector<Handle<Renderer>> renderers;
    float fadeDuration = 0.3F;
    float alpha = 1.0F;
};

/// Its fader goes on an object below it, since a fader deactivates what it has faded out.
class BeaconCompassCanvasRenderer final : public BeaconCompassRenderer {
public:
    static void Describe(TypeBuilder<BeaconCompassCanvasRenderer>& type);

    void SetVisible(bool value) override;
    Routine AnimateVisible(bool value) override;

private:
    Handle<UIFader> fader;
};

}  // namespace VEXO::AssistMode
