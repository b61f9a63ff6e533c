#pragma once

#include <string_view>

namespace engine {

// clang-format off
/// The letters are consecutive, and so are the digits and the function keys.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

constexpr std::string_view EnumNames(Key)
{
    return "None A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
           "Digit0 Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9 "
           "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 "
           "Space Return Escape Tab Backspace Delete Home End Left Right Up Down "
           "LeftShift RightShift LeftControl RightControl LeftAlt RightAlt";
}

}  // namespace engine
