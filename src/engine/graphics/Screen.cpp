/*
 * Keeps the size in one `State` service that the other functions derive their answers from, so
 * `SetSize` shows in their next call.
 */
#include "engine/graphics/Screen.h"

#include "engine/runtime/Runtime.h"

namespace engine::Screen {
namespace {

struct State {
    Vec2i size = DefaultSize;
};

}  // namespace

Vec2i Size()
{
    return GetService<State>().size;
}

int Width()
{
    return Size().x;
}

int Height()
{
    return Size().y;
}

float Aspect()
{
    // Converted to floats first, since 1280 / 720 in integers would be 1.
    const Vec2 size = Size();
    return size.x / size.y;
}

Rect SafeArea()
{
    return Rect::FromMinMax({}, Size());
}

void SetSize(Vec2i size)
{
    // At least 1 each way, so `Aspect` cannot divide by zero.
    GetService<State>().size = glm::max(size, 1);
}

}  // namespace engine::Screen
