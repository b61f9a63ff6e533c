// Touches, mouse and keys as they stand in this frame. Positions are screen pixels from the lower left corner.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Math.h"
#include "engine/objects/Object.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
constexpr std::string_view EnumNames(TouchPhase)
{
    return "Began Moved Stationary Ended Canceled";
}

struct Touch {
    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    float deltaTime = 0.0F;
    /// 2 for the second of two quick taps on one spot, and so on.
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left, Right, Middle };

/// A key that went down or repeated, or else some typed UTF-8 text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// Reached through `GetInput()`. What is fed takes effect at the start of the next frame. A finger, button or key goes
/// down or up at most once a frame and the rest waits its turn, so even the quickest tap is seen down and then up.
class Input final : public Object {
public:
    Input();

    /// `finger` is the device's own number. The feeder leaves out mouse events that the system makes up from touches.
    void FeedTouchDown(std::int64_t finger, Vec2 position);
    void FeedTouchMove(std::int64_t finger, Vec2 position);
    void FeedTouchUp(std::int64_t finger, Vec2 position);
    void FeedMouseMove(Vec2 position);
    void FeedMouseButton(MouseButton button, bool down, Vec2 position);
    /// In notches; positive y is away from the user.
    void FeedWheel(Vec2 notches);
    /// Repeats of a held key are fed as further downs.
    void FeedKey(Key key, bool down);
    void FeedText(std::string text);
    /// Cancels the touches and lets go of all buttons and keys.
    void FeedFocusLost();
    /// Whether something fed has yet to take effect.
    bool HasPendingEvents() const { return !pending.empty(); }

    /// In the order in which they began, those that ended in this frame included.
    const std::vector<Touch>& Touches() const { return touches; }
    /// Where the mouse or a finger was last.
    Vec2 PointerPosition() const { return pointerPosition; }
    /// False until the mouse is used, and again after a touch or a loss of focus.
    bool IsMouseInUse() const { return mouseInUse; }
    Vec2 MousePosition() const { return mousePosition; }
    /// The `tapCount` of the left button's latest press.
    int MouseClickCount() const { return mouseTaps.count; }
    Vec2 Wheel() const { return wheel; }

    bool IsHeld(MouseButton button) const { return buttons.held.contains(button); }
    bool WentDown(MouseButton button) const { return buttons.changed.contains(button) && IsHeld(button); }
    bool WentUp(MouseButton button) const { return buttons.changed.contains(button) && !IsHeld(button); }
    bool IsHeld(Key key) const { return keys.held.contains(key); }
    bool WentDown(Key key) const { return keys.changed.contains(key) && IsHeld(key); }
    bool WentUp(Key key) const { return keys.changed.contains(key) && !IsHeld(key); }
    const std::vector<Keystroke>& Keystrokes() const { return keystrokes; }
    /// Whether the window lost the focus in this frame.
    bool LostFocus() const { return lostFocus; }

    /// Set while a field is being edited, so that the platform can bring up its keyboard.
    bool wantsText = false;

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Text, Blur };
    /// Events of one source keep their order.
    using Source = std::pair<Kind, std::int64_t>;

    struct RawEvent {
        Source From() const;

        Kind kind;
        /// The finger, button or key.
        std::int64_t code = 0;
        Vec2 position{};
        std::string text{};
    };

    template <class Code>
    struct Switches {
        /// False when the switch has already changed in this frame.
        bool Set(Code code, bool down);
        void ReleaseAll();

        std::set<Code> held;
        std::set<Code> changed;
    };

    struct TapCounter {
        int Count(Vec2 at);

        Vec2 position;
        float time = 0.0F;
        int count = 0;
    };

    void BeginFrame();
    /// These give false when the event has to wait for the next frame.
    bool Apply(const RawEvent& event);
    bool ApplyTouch(const RawEvent& event);
    bool ApplyMouse(const RawEvent& event);
    void ReleaseEverything();

    std::vector<RawEvent> pending;
    std::vector<Touch> touches;
    /// The device's number for each of `touches`.
    std::vector<std::int64_t> fingers;
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    std::vector<Keystroke> keystrokes;
    TapCounter touchTaps;
    TapCounter mouseTaps;
    Vec2 pointerPosition;
    Vec2 mousePosition;
    Vec2 wheel;
    bool mouseInUse = false;
    bool lostFocus = false;
};

Input& GetInput();

}  // namespace engine
