// Fades a beacon in with a small bounce, and fades it out.
#pragma once

#include "core/Engine.h"

namespace VEXO::AssistMode {

/// A subclass says what the opacity acts on.
class BeaconRenderer : public Component {
public:
    static void Describe(TypeBuilder<BeaconRenderer>& type);

    bool Visible() const { return visible; }
    /// Takes effect at once before the renderer has started, and while it is disabled.
    void SetVisible(bool value);

    virtual float Alpha() const { return 1.0F; }
    virtual void SetAlpha(float /*alpha*/) {}

protected:
    /// Takes the share of the duration that the present opacity leaves.
    virtual Routine Fade(bool show);
    /// Beacons side by side bump one after the other.
    Routine Bump();

private:
    void OnCreated() override { scale = transform().LocalScale(); }
    void OnEnabled() override { StartFade(); }
    void OnStart() override { started = true; }

    void StartFade();

    bool visible = true;
    float fadeDuration = 0.4F;
    bool started = false;
    /// At rest.
    Vec3 scale{1.0F};
};

}  // namespace VEXO::AssistMode
