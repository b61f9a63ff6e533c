// Turns touches and the mouse into pointer events.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/math/Shapes.h"

namespace engine {

/// Through the main camera, or without one through the default view.
Vec2 ScreenToView(Vec2 screenPoint);
Rect ViewToScreen(const Rect& worldRect);

/// Finds what lies under a point of the screen.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    /// The frontmost object there, or null.
    virtual SceneObject* Raycast(Vec2 screenPoint) = 0;
    /// Adds the screen rectangle of everything that `Raycast` can give.
    virtual void ListAreas(std::vector<Rect>& areas) = 0;
};

/// An object that handles presses or drags, and a screen point at which a press reaches it.
struct TapTarget {
    Handle<SceneObject> object;
    Vec2 point;
    /// On the screen. Parts of it may be covered.
    Rect area;
};

/// Reached through `GetEventSystem()`. It looks in the canvases first, and then at the colliders beneath them.
class EventSystem final : public Object {
public:
    enum class Depth { Canvas, World };

    EventSystem();

    /// While off, no event is sent; presses in progress are canceled.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    /// The widget that was pressed last, or null.
    SceneObject* Selected() const { return selected; }
    void SetSelected(SceneObject* object);

    /// The object that handles presses or drags for one that was hit: itself, one above it, or none.
    static SceneObject* ReceiverOf(SceneObject* hit);
    /// What a press at that screen point would hit, or null.
    SceneObject* Raycast(Vec2 screenPoint) const;
    /// Everything on the screen that a press can reach now.
    std::vector<TapTarget> TapTargets() const;
    /// A screen point at which a press hits that object or one below it, if there is any.
    std::optional<Vec2> FindTapPoint(const SceneObject& object) const;

    void AddRaycaster(Depth depth, Handle<IRaycaster> raycaster) { raycasters.emplace(depth, raycaster); }

private:
    struct Pointer {
        PointerEvent event;
        /// The object that was hit, then those above it.
        std::vector<Handle<SceneObject>> hovered;
        Handle<SceneObject> pressed;
        Handle<SceneObject> clicked;
        Handle<SceneObject> dragged;
    };

    void Process();
    void ProcessMouse();
    Pointer& MoveTo(int pointerId, Vec2 position);
    void Hover(Pointer& pointer, SceneObject* hit);
    void Press(Pointer& pointer, int clickCount);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);
    void Forget(int pointerId);
    /// Points spread over everything that can be hit, with what a press there does hit.
    std::vector<TapTarget> Probe() const;

    std::multimap<Depth, Handle<IRaycaster>> raycasters;
    std::map<int, Pointer> pointers;
    Handle<SceneObject> selected;
    bool enabled = true;
};

EventSystem& GetEventSystem();

}  // namespace engine
