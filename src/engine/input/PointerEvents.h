// What a component implements to hear of fingers and the mouse. An event goes to the enabled components of the object
// that was hit, or else of the nearest object above it that handles it.
#pragma once

#include "engine/math/Math.h"
#include "engine/objects/SceneObject.h"

namespace engine {

/// One finger, or the mouse with its left button. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    static constexpr int MouseId = -1;

    /// The finger's id, or `MouseId`.
    int pointerId = MouseId;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The point under the pointer in the world, with z = 0.
    Vec3 worldPosition;
    /// What is under the pointer now; null over nothing.
    Handle<SceneObject> hit;
    /// 2 on the second press of a double click, and so on.
    int clickCount = 0;
    /// In wheel notches.
    Vec2 scroll;
    bool dragging = false;
    /// The press ended because the focus was lost or input was blocked, not because the player let go.
    bool canceled = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and release on one object, unless another object took the gesture over as a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Entering and leaving go to the object that was hit and to all above it. A lifted finger leaves.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins once a press has moved a little, and always ends.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// An object with one of these becomes the selected one when pressed, until something else is pressed.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace engine
