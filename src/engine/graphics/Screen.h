// The surface that the game is shown on. Screen points are in pixels from its lower left corner.
#pragma once

#include "engine/math/Shapes.h"

namespace engine::Screen {

inline constexpr Vec2i DefaultSize{1280, 720};

Vec2i Size();
int Width();
int Height();
/// Width over height.
float Aspect();
/// The part that nothing of the device hides: in a window, all of it.
Rect SafeArea();

/// For the window, the driver and tests.
void SetSize(Vec2i size);

}  // namespace engine::Screen
