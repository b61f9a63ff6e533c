#pragma once

#include "engine/events/BoundEvent.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class AudioClip;

/// The base of the widgets that the player works. It dips while pressed and springs back, and is dimmed while its own
/// `Interactable` is off. The motion is in the drawing only, so it never fights an animation of the transform.
class Control : public Widget,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public ISelectHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether it answers now: enabled, interactable, and in no group that forbids it.
    bool IsUsable() const;
    float DrawnScale() const { return drawnScale; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    float pressedScale = 0.9F;
    Asset<AudioClip> clickSound;

protected:
    /// A click while usable.
    virtual void OnClicked(const PointerEvent& event) = 0;
    void OnAllLoaded() override { loaded = true; }
    void OnCreated() override { loaded = true; }
    void OnDisabled() override;

    /// False while the fields are being read or copied, when a new value is no change to show or announce.
    bool loaded = false;

private:
    Routine Spring(float target);

    bool interactable = true;
    float drawnScale = 1.0F;
    Task motion;
};

class Button : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    BoundEvent<> onClick;

protected:
    void OnClicked(const PointerEvent&) override { onClick.Raise(); }
};

}  // namespace engine
