/*
 * Translates SDL's events into calls on the input service. `FeedEvent` picks the case by the
 * event's type, turns positions into screen coordinates measured from the lower left, and leaves
 * keys and mouse buttons to two helpers that look their codes up in tables. Nothing is kept
 * between events.
 */
#include "engine/platform/InputEvents.h"

#include <SDL_events.h>

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Maps `count` consecutive SDL codes, from `first` on, to as many consecutive values of `Key`,
// from `key` on.
struct KeyRange {
    SDL_Keycode first;
    Key key;
    int count = 1;
};

// The letters, digits and function keys in `Key` must stay in unbroken order for the ranges to
// hold. SDL numbers the keypad from 1 to 9 and then 0, so its 0 needs an entry of its own. Several
// codes may lead to one key, as both enter keys do.
constexpr KeyRange KeyRanges[] = {
    {SDLK_a, Key::A, 26},
    {SDLK_0, Key::Digit0, 10},
    {SDLK_F1, Key::F1, 12},
    {SDLK_KP_0, Key::Digit0},
    {SDLK_KP_1, Key::Digit1, 9},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};

void FeedKey(SDL_Keycode code, bool down)
{
    for (const KeyRange& range : KeyRanges) {
        if (code >= range.first && code < range.first + range.count) {
            // `SDLK_c` lies 2 after `SDLK_a` and so gives `Key::A` + 2; keypad 7 lies 6 after
            // keypad 1 and gives `Key::Digit1` + 6. A code in no range feeds nothing.
            GetInput().FeedKey(static_cast<Key>(static_cast<int>(range.key) + (code - range.first)), down);
        }
    }
}

// Buttons beyond these three, such as the side ones, are dropped.
void FeedButton(Uint8 button, bool down, Vec2 position)
{
    constexpr std::pair<Uint8, MouseButton> Buttons[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                         {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                         {SDL_BUTTON_MIDDLE, MouseButton::Middle}};
    for (const auto& [code, mouseButton] : Buttons) {
        if (code == button) {
            GetInput().FeedMouseButton(mouseButton, down, position);
        }
    }
}

/// From fractions of the window, measured from its upper left.
Vec2 ToScreen(Vec2 fractions)
{
    // Flips the vertical axis: on a screen 800 high, a fraction of 0.25 from the top becomes 600
    // from the bottom.
    return Vec2(fractions.x, 1.0F - fractions.y) * Vec2(Screen::Size());
}

}  // namespace

void FeedEvent(const SDL_Event& event, Vec2i windowSize)
{
    Input& input = GetInput();
    // The half moves the point to the middle of its unit: in a window 200 wide, x = 0 becomes 0.5
    // / 200 = 0.0025. Neither side of `windowSize` may be 0.
    const auto mouseAt = [&](int x, int y) { return ToScreen((Vec2(x, y) + 0.5F) / Vec2(windowSize)); };
    // SDL already gives fingers as fractions of the window. `tfinger` is one member of a union, so
    // this is called in the finger cases alone.
    const auto fingerAt = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_FINGERDOWN:
            input.FeedTouchDown(event.tfinger.fingerId, fingerAt());
            break;
        case SDL_FINGERMOTION:
            input.FeedTouchMove(event.tfinger.fingerId, fingerAt());
            break;
        case SDL_FINGERUP:
            input.FeedTouchUp(event.tfinger.fingerId, fingerAt());
            break;
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as a mouse made up for it; skipping that one, here and
            // for the buttons, keeps a finger from being fed twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.FeedMouseMove(mouseAt(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                FeedButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN,
                           mouseAt(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a step that smooth wheels and touchpads
            // send.
            input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and the repeats are passed on as
            // well.
            FeedKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            // Typed text comes apart from the keys, as UTF-8, with the keyboard layout already
            // applied.
            input.FeedText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.FeedFocusLost();
            }
            break;
        default:
            break;
    }
}

}  // namespace engine
