#pragma once

#include "engine/math/Math.h"

union SDL_Event;

namespace engine {

/// Passes an event of a finger, the mouse, a key or the focus on to the input service, and ignores any other.
/// `windowSize` is in the units of mouse positions, which on a dense display are larger than pixels.
void FeedEvent(const SDL_Event& event, Vec2i windowSize);

}  // namespace engine
