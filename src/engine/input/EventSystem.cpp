/*
 * Turns touches and the mouse into calls on the handler components of scene objects. In the input
 * phase `Process` moves each pointer, which casts it into the scene and updates what it hovers
 * over, and then presses, drags or releases it. A press picks the objects for the later up, click
 * and drag, and these choices last until the release or until a drag takes over. Handlers run in
 * the midst of this and may change the scene, so objects are kept in handles and state is mostly
 * updated before a call. The probing methods use the same raycast to work out where a tap would
 * land.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

/// As a share of the screen's height. Generous, since small fingers slide while they tap.
constexpr float DragThreshold = 0.018F;

// Returns handles in a list of its own, so that a handler may add or remove components while
// `Send` goes through it. A null object has no handlers.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(const SceneObject* object)
{
    std::vector<Handle<Component>> handlers;
    if (object != nullptr) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
                handlers.emplace_back(component.get());
            }
        }
    }
    return handlers;
}

/// The object itself or the nearest above it that has any of these handlers.
template <class... Handlers>
SceneObject* Bubble(SceneObject* object)
{
    // Disabled handlers do not count, so the walk passes an object that has no others. The result
    // is null when the root is passed too.
    while (object != nullptr && (HandlersOn<Handlers>(object).empty() && ...)) {
        object = object->Parent();
    }
    return object;
}

// Accepts a null object and then does nothing, so callers can pass empty handles on. The pack of
// events lets it serve methods with an event and those without, such as `OnSelect`.
template <class Handler, class... Event>
void Send(const SceneObject* object, void (Handler::*method)(const Event&...), const Event&... event)
{
    for (const Handle<Component>& component : HandlersOn<Handler>(object)) {
        // Asked again, because a handler called just before may have destroyed or disabled this
        // one.
        if (component && component->IsActiveAndEnabled()) {
            Log::Guard([&] { (component.As<Handler>()->*method)(event...); });
        }
    }
}

/// Spread over the part of the area that is on the screen, the centre first.
std::vector<Vec2> ProbePoints(const Rect& area)
{
    // An area from x = -40 to 60 is cut to 0 to 60 and probed at 30, 18, 42, 6 and 54, first along
    // its middle row. An area wholly off the screen gives no points.
    constexpr float Fractions[] = {0.5F, 0.3F, 0.7F, 0.1F, 0.9F};
    const Vec2 min = glm::max(area.Min(), Vec2(0.0F));
    const Vec2 max = glm::min(area.Max(), Vec2(Screen::Size()));
    std::vector<Vec2> points;
    if (min.x < max.x && min.y < max.y) {
        for (const float y : Fractions) {
            for (const float x : Fractions) {
                points.push_back(glm::mix(min, max, Vec2(x, y)));
            }
        }
    }
    return points;
}

}  // namespace

Vec2 ScreenToView(Vec2 screenPoint)
{
    const Rect view = Camera::MainView();
    // On a screen of 800 by 600 with a view from (-8, -6) that is 16 by 12 in size, the point
    // (200, 150) becomes (-4, -3).
    return view.Min() + screenPoint / Vec2(Screen::Size()) * view.Size();
}

Rect ViewToScreen(const Rect& worldRect)
{
    const Rect view = Camera::MainView();
    // The inverse of `ScreenToView`: with the same numbers the scale is 50 pixels a unit, and (-4,
    // -3) becomes (200, 150) again.
    const Vec2 scale = Vec2(Screen::Size()) / view.Size();
    return Rect::FromMinMax((worldRect.Min() - view.Min()) * scale, (worldRect.Max() - view.Min()) * scale);
}

EventSystem& GetEventSystem()
{
    return GetService<EventSystem>();
}

EventSystem::EventSystem()
{
    GetInput();  // Made first, so that it takes its turn in the phase before this does.
    Runtime::Current().On(FramePhase::Input).Add(this, &EventSystem::Process);
}

// The nearest object with any of these handlers. `Press` looks for each role separately, so the
// down, the click and the drag of one touch can go to different objects.
SceneObject* EventSystem::ReceiverOf(SceneObject* hit)
{
    return Bubble<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler>(hit);
}

void EventSystem::SetSelected(SceneObject* object)
{
    if (selected == object) {
        return;
    }
    // The field changes before either call, so a handler that reads it finds the new object. Null
    // just deselects.
    Send(std::exchange(selected, object).get(), &ISelectHandler::OnDeselect);
    Send(selected.get(), &ISelectHandler::OnSelect);
}

SceneObject* EventSystem::Raycast(Vec2 screenPoint) const
{
    // The first raycaster that hits wins, so the order of this container decides what lies on top.
    for (const auto& [depth, raycaster] : raycasters) {
        if (SceneObject* hit = raycaster ? raycaster->Raycast(screenPoint) : nullptr) {
            return hit;
        }
    }
    return nullptr;
}

std::vector<TapTarget> EventSystem::Probe() const
{
    std::vector<Rect> areas;
    for (const auto& [depth, raycaster] : raycasters) {
        if (raycaster) {
            raycaster->ListAreas(areas);
        }
    }
    // The smallest first, so that a widget is found by its own centre rather than by chance from the panel behind it.
    std::ranges::stable_sort(areas, {}, [](const Rect& area) { return area.width * area.height; });

    std::vector<TapTarget> probes;
    for (const Rect& area : areas) {
        for (const Vec2& point : ProbePoints(area)) {
            // The raycast decides, not the area: where something in front covers the point, that
            // object is listed. One object can appear many times.
            if (SceneObject* hit = Raycast(point)) {
                probes.push_back({hit, point, area});
            }
        }
    }
    return probes;
}

std::vector<TapTarget> EventSystem::TapTargets() const
{
    std::vector<TapTarget> targets;
    if (!enabled) {
        return targets;
    }
    for (TapTarget& probe : Probe()) {
        probe.object = ReceiverOf(probe.object);
        // Keeps the first probe of each receiver, which comes from the smallest area that led to
        // it and from as near its list of fractions' start as possible.
        if (probe.object && std::ranges::find(targets, probe.object, &TapTarget::object) == targets.end()) {
            targets.push_back(probe);
        }
    }
    return targets;
}

// Prefers a point where the object itself receives the tap, and otherwise falls back on the first
// point that hits something within it. Unlike `TapTargets`, it also answers while input is
// disabled.
std::optional<Vec2> EventSystem::FindTapPoint(const SceneObject& object) const
{
    std::optional<Vec2> onSomethingInside;
    for (const TapTarget& probe : Probe()) {
        if (!probe.object->IsWithin(object)) {
            continue;
        }
        if (ReceiverOf(probe.object) == &object) {
            return probe.point;
        }
        onSomethingInside = onSomethingInside.value_or(probe.point);
    }
    return onSomethingInside;
}

void EventSystem::Process()
{
    if (!enabled || GetInput().LostFocus()) {
        // Takes the first entry afresh each time, since `Forget` removes it and runs handlers that
        // may change the map.
        while (!pointers.empty()) {
            Forget(pointers.begin()->first);
        }
        return;
    }
    for (const Touch& touch : GetInput().Touches()) {
        if (!enabled) {
            return;  // A handler has just blocked the input: a second finger must not slip through.
        }
        // A finger that went down while input was blocked starts here as a new pointer without a
        // press, so its later drag or release reaches no handler.
        Pointer& pointer = MoveTo(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Began) {
            Press(pointer, touch.tapCount);
        } else if (touch.IsDown()) {
            Drag(pointer);
        } else {
            Release(pointer);
            // `Release` has already emptied the pointer's roles, so the release within `Forget`
            // sends nothing more and what remains is the exit from the hovered objects.
            Forget(touch.fingerId);
        }
    }
    ProcessMouse();
}

void EventSystem::ProcessMouse()
{
    const Input& input = GetInput();
    const bool busy = input.IsHeld(MouseButton::Left) || input.WentUp(MouseButton::Left) || input.Wheel() != Vec2();
    if (!busy && !input.IsMouseInUse()) {
        Forget(PointerEvent::MouseId);
        return;
    }
    const auto known = pointers.find(PointerEvent::MouseId);
    // A resting mouse casts no rays, so its hover does not change when objects move beneath it.
    if (!busy && known != pointers.end() && known->second.event.position == input.MousePosition()) {
        return;
    }

    Pointer& pointer = MoveTo(PointerEvent::MouseId, input.MousePosition());
    if (input.WentDown(MouseButton::Left)) {
        Press(pointer, input.MouseClickCount());
    } else if (input.IsHeld(MouseButton::Left)) {
        Drag(pointer);
    } else if (input.WentUp(MouseButton::Left)) {
        // The pointer stays known, unlike that of a lifted finger, since the mouse goes on
        // hovering.
        Release(pointer);
    }
    pointer.event.scroll = input.Wheel();
    if (pointer.event.scroll != Vec2()) {
        Send(Bubble<IScrollHandler>(pointer.event.hit), &IScrollHandler::OnScroll, pointer.event);
    }
}

EventSystem::Pointer& EventSystem::MoveTo(int pointerId, Vec2 position)
{
    const auto [entry, isNew] = pointers.try_emplace(pointerId);
    PointerEvent& event = entry->second.event;
    event.pointerId = pointerId;
    // A new pointer has no earlier position to measure from. A move from (100, 200) to (103, 198)
    // gives (3, -2).
    event.delta = isNew ? Vec2() : position - event.position;
    event.position = position;
    event.worldPosition = Vec3(ScreenToView(position), 0.0F);
    Hover(entry->second, Raycast(position));
    return entry->second;
}

// Compares the hit object and all its parents with the previous chain. Moving between two buttons
// of one panel sends an exit to the first and an enter to the second, while the panel hears
// nothing. A null hit leaves everything.
void EventSystem::Hover(Pointer& pointer, SceneObject* hit)
{
    pointer.event.hit = hit;
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        chain.emplace_back(object);
    }
    const auto before = std::exchange(pointer.hovered, chain);
    for (const auto& object : before) {
        if (std::ranges::find(chain, object) == chain.end()) {
            Send(object.get(), &IPointerExitHandler::OnPointerExit, pointer.event);
        }
    }
    for (const auto& object : chain) {
        if (std::ranges::find(before, object) == before.end()) {
            Send(object.get(), &IPointerEnterHandler::OnPointerEnter, pointer.event);
        }
    }
}

void EventSystem::Press(Pointer& pointer, int clickCount)
{
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.clickCount = clickCount;
    event.canceled = false;
    // For a button in a draggable list, the button can be pressed and clicked while the list is
    // dragged.
    pointer.pressed = Bubble<IPointerDownHandler, IPointerUpHandler>(event.hit);
    pointer.clicked = Bubble<IPointerClickHandler>(event.hit);
    pointer.dragged = Bubble<IDragHandler>(event.hit);
    // Finds null where nothing selectable was hit, so a press on the background clears the
    // selection.
    SetSelected(Bubble<ISelectHandler>(event.hit));
    Send(pointer.pressed.get(), &IPointerDownHandler::OnPointerDown, event);
}

void EventSystem::Drag(Pointer& pointer)
{
    PointerEvent& event = pointer.event;
    if (!pointer.dragged || event.delta == Vec2()) {
        return;
    }
    if (!event.dragging) {
        // An object follows one pointer at a time; a second finger on it waits until the first
        // drag ends.
        const bool heldByAnother = std::ranges::any_of(pointers, [&](const auto& entry) {
            return entry.second.event.dragging && entry.second.dragged == pointer.dragged;
        });
        // At a height of 1000 pixels this is about 18: a slide of 10 can still be a click, one of
        // 20 begins a drag. Once dragging, the distance no longer matters.
        const float threshold = DragThreshold * static_cast<float>(Screen::Height());
        if (heldByAnother || glm::distance(event.position, event.pressPosition) < threshold) {
            return;
        }
        event.dragging = true;
        // A drag cancels the click unless the same object handles both.
        if (pointer.clicked != pointer.dragged) {
            pointer.clicked = nullptr;
        }
        if (pointer.pressed != pointer.dragged) {
            // The pressed object gets its up now, as the drag has passed to another; emptying the
            // handle keeps `Release` from sending a second.
            Send(std::exchange(pointer.pressed, nullptr).get(), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(pointer.dragged.get(), &IDragHandler::OnBeginDrag, event);
    }
    // Also follows `OnBeginDrag` in the same frame, with the delta of that frame and not the whole
    // way since the press.
    Send(pointer.dragged.get(), &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer)
{
    PointerEvent& event = pointer.event;
    // The roles are taken out before any handler runs, so a repeated release finds nothing to
    // send.
    const Handle<SceneObject> clicked = std::exchange(pointer.clicked, nullptr);
    const Handle<SceneObject> dragged = std::exchange(pointer.dragged, nullptr);
    // The pointer must come up over the object that the press chose: sliding off and letting go is
    // no click.
    const bool isClick = !event.canceled && clicked && clicked == Bubble<IPointerClickHandler>(event.hit);

    Send(std::exchange(pointer.pressed, nullptr).get(), &IPointerUpHandler::OnPointerUp, event);
    if (isClick) {
        // Handlers ask for the selected object to learn what was clicked, and another finger may have changed it.
        SetSelected(Bubble<ISelectHandler>(clicked));
        Send(clicked.get(), &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) {
        // The flag is cleared afterwards, so the handler still sees a dragging event.
        Send(dragged.get(), &IDragHandler::OnEndDrag, event);
        event.dragging = false;
    }
}

void EventSystem::Forget(int pointerId)
{
    // Taken out of the map first, so handlers that lead back here no longer find it, while the
    // node keeps the pointer alive for both calls. An unknown id does nothing.
    if (auto entry = pointers.extract(pointerId)) {
        entry.mapped().event.canceled = true;
        Release(entry.mapped());
        Hover(entry.mapped(), nullptr);
    }
}

}  // namespace engine
