#pragma once

#include "engine/events/BoundEvent.h"
#include "engine/input/PointerEvents.h"
#include "shell/views/View.h"

namespace engine {
class UIImage;
}

namespace VEXO::Castellune {

/// A button for what cannot be undone: it acts only when held for a time, and shows how far the hold has come.
class TimedButton final : public View, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<TimedButton>& type);

    void OnPointerDown(const PointerEvent&) override { counting = true; }
    void OnPointerUp(const PointerEvent& event) override;
    /// Forgets the hold without an event. Hiding or disabling the button does the same.
    void EndHold();

    BoundEvent<> onComplete;
    /// It was let go too early.
    BoundEvent<> onFailure;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDisabled() override { EndHold(); }
    void OnAnimateVisible(bool value) override;

    /// The seconds to hold.
    float timer = 1.0F;
    /// By what share it has grown at the end of a hold.
    float scaleOffset = 0.0F;
    Handle<UIImage> fillImage;

    float elapsed = 0.0F;
    bool counting = false;
    float scaleOrigin = 1.0F;
};

}  // namespace VEXO::Castellune
