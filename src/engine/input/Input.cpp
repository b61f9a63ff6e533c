/*
 * Queues what the platform feeds and turns it, frame by frame, into the state that readers query.
 * The Feed methods only append to `pending`; `BeginFrame` clears the last frame's changes and then
 * applies the queue in order. An event that must not take effect yet goes back into the queue, and
 * later events of its source wait behind it. `touches` and `fingers` run in parallel, so an entry
 * has to be added to or removed from both at the same index.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

constexpr float MultiTapSeconds = 0.3F;
constexpr float MultiTapPixels = 40.0F;

}  // namespace

Input& GetInput()
{
    return GetService<Input>();
}

Input::Input()
{
    Runtime::Current().On(FramePhase::Input).Add(this, &Input::BeginFrame);
}

void Input::FeedTouchDown(std::int64_t finger, Vec2 position)
{
    pending.push_back({Kind::TouchDown, finger, position});
}

void Input::FeedTouchMove(std::int64_t finger, Vec2 position)
{
    pending.push_back({Kind::TouchMove, finger, position});
}

void Input::FeedTouchUp(std::int64_t finger, Vec2 position)
{
    pending.push_back({Kind::TouchUp, finger, position});
}

void Input::FeedMouseMove(Vec2 position)
{
    pending.push_back({Kind::MouseMove, 0, position});
}

void Input::FeedMouseButton(MouseButton button, bool down, Vec2 position)
{
    pending.push_back({down ? Kind::MouseDown : Kind::MouseUp, static_cast<std::int64_t>(button), position});
}

void Input::FeedWheel(Vec2 notches)
{
    pending.push_back({Kind::Wheel, 0, notches});
}

void Input::FeedKey(Key key, bool down)
{
    pending.push_back({down ? Kind::KeyDown : Kind::KeyUp, static_cast<std::int64_t>(key)});
}

void Input::FeedText(std::string text)
{
    pending.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::FeedFocusLost()
{
    pending.push_back({Kind::Blur});
}

// Each finger is a source of its own, while all mouse and wheel events share one, and keys, text
// and `Blur` share another. So text typed after a waiting key release waits too. The comparisons
// rely on the order of the enumerators in `Kind`.
Input::Source Input::RawEvent::From() const
{
    if (kind <= Kind::TouchUp) {
        return {Kind::TouchDown, code};
    }
    return {kind <= Kind::Wheel ? Kind::MouseDown : Kind::KeyDown, 0};
}

template <class Code>
bool Input::Switches<Code>::Set(Code code, bool down)
{
    // Nothing to change, as when a held key repeats. This counts as done, so the repeat does not
    // wait.
    if (held.contains(code) == down) {
        return true;
    }
    if (!changed.insert(code).second) {
        return false;
    }
    if (down) {
        held.insert(code);
    } else {
        held.erase(code);
    }
    return true;
}

template <class Code>
void Input::Switches<Code>::ReleaseAll()
{
    // `merge` leaves behind what `changed` already holds, so `held` still has to be cleared.
    changed.merge(held);
    held.clear();
}

int Input::TapCounter::Count(Vec2 at)
{
    // Measured from the previous tap, not the first of the series: taps on one spot at 0.0, 0.2
    // and 0.6 seconds count 1, 2 and 1.
    const bool follows = Time::Real() - time < MultiTapSeconds && glm::distance(at, position) < MultiTapPixels;
    count = follows ? count + 1 : 1;
    position = at;
    time = Time::Real();
    return count;
}

void Input::BeginFrame()
{
    // A touch that ended stays listed for the rest of that frame and goes here. Walking backwards
    // keeps the indices still to be visited valid.
    for (auto index = std::ssize(touches) - 1; index >= 0; --index) {
        if (!touches.begin()[index].IsDown()) {
            touches.erase(touches.begin() + index);
            fingers.erase(fingers.begin() + index);
        }
    }
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = Time::UnscaledDelta();
    }
    buttons.changed.clear();
    keys.changed.clear();
    keystrokes.clear();
    wheel = {};
    lostFocus = false;

    std::set<Source> waiting;
    bool everythingWaits = false;
    bool anyApplied = false;
    for (RawEvent& event : std::exchange(pending, {})) {
        // A loss of focus has a frame to itself, so that it neither swallows a tap before it nor one after it.
        everythingWaits = everythingWaits || lostFocus || (event.kind == Kind::Blur && anyApplied);
        // `Apply` must not run while an earlier event of the same source waits. Down, up and down
        // again of one finger, fed together, thus take three frames.
        if (everythingWaits || waiting.contains(event.From()) || !Apply(event)) {
            waiting.insert(event.From());
            pending.push_back(std::move(event));
        }
        anyApplied = true;
    }
}

bool Input::Apply(const RawEvent& event)
{
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            return ApplyTouch(event);
        case Kind::MouseMove:
        case Kind::MouseDown:
        case Kind::MouseUp:
            return ApplyMouse(event);
        case Kind::Wheel:
            wheel += event.position;
            break;
        case Kind::KeyDown:
            // A repeat of a held key passes and adds another keystroke.
            if (!keys.Set(static_cast<Key>(event.code), true)) {
                return false;
            }
            keystrokes.push_back({static_cast<Key>(event.code), {}});
            break;
        case Kind::KeyUp:
            return keys.Set(static_cast<Key>(event.code), false);
        case Kind::Text:
            keystrokes.push_back({Key::None, event.text});
            break;
        case Kind::Blur:
            ReleaseEverything();
            break;
    }
    return true;
}

bool Input::ApplyTouch(const RawEvent& event)
{
    const auto known = std::ranges::find(fingers, event.code);
    if (known != fingers.end()) {
        Touch& touch = touches.begin()[known - fingers.begin()];
        // A touch that has just begun takes not even a move until the next frame, and an ended one
        // keeps its entry, so a new press of that finger waits.
        if (touch.phase == TouchPhase::Began || !touch.IsDown()) {
            return false;
        }
        if (event.kind == Kind::TouchUp) {
            touch.phase = TouchPhase::Ended;
        } else if (event.position != touch.position) {
            touch.phase = TouchPhase::Moved;
        }
        // Several moves in one frame add up: from x = 10 to 14 and then 20 gives a delta of 10.
        touch.deltaPosition += event.position - touch.position;
        touch.position = event.position;
    } else if (event.kind == Kind::TouchDown) {
        // Touches that ended in this frame still occupy their ids. With 0 and 2 taken, the new
        // finger gets 1.
        int id = 0;
        while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) {
            ++id;
        }
        touches.push_back({id, event.position, {}, 0.0F, touchTaps.Count(event.position), TouchPhase::Began});
        fingers.push_back(event.code);
    }
    // A move or lift of an unknown finger, such as one canceled earlier by a loss of focus, gets
    // here without creating a touch.
    pointerPosition = event.position;
    mouseInUse = false;
    return true;
}

bool Input::ApplyMouse(const RawEvent& event)
{
    // The frame of a press or release shows the mouse where that happened.
    if (!buttons.changed.empty()) {
        return false;
    }
    if (event.kind != Kind::MouseMove) {
        // The result can be ignored, since `changed` is empty here and the switch cannot have to
        // wait.
        buttons.Set(static_cast<MouseButton>(event.code), event.kind == Kind::MouseDown);
        if (WentDown(MouseButton::Left)) {
            mouseTaps.Count(event.position);
        }
    }
    pointerPosition = mousePosition = event.position;
    mouseInUse = true;
    return true;
}

void Input::ReleaseEverything()
{
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Canceled;
    }
    buttons.ReleaseAll();
    keys.ReleaseAll();
    mouseInUse = false;
    lostFocus = true;
}

}  // namespace engine
