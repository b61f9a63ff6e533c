/*
 * Turns shapes and labels into quads, lines, triangles and text on a `DrawList`. The screen calls
 * flip their rectangle with `FromUpperLeft` and pass `ScreenToWorld` as the transform, whereas the
 * debug shapes are already in world coordinates, pass `Identity` and drop z. Both need the list's
 * view and screen size, so the list must have begun its picture first, as it has when
 * `Stage::Draw` raises the event.
 */
#include "engine/graphics/Overlay.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextLayout.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

constexpr float WirePixels = 2.0F;
constexpr int CircleCorners = 32;
const Mat4 Identity(1.0F);

// Starts at the right and runs counterclockwise. The first point is not repeated at the end, so a
// caller that wants an outline must have it closed.
std::vector<Vec2> Circle(Vec2 center, float radius)
{
    std::vector<Vec2> points;
    for (int corner = 0; corner < CircleCorners; ++corner) {
        const float angle = 2.0F * Pi * static_cast<float>(corner) / CircleCorners;
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

}  // namespace

Event<Overlay&>& Overlay::Drawing()
{
    return GetService<Event<Overlay&>>();
}

void Overlay::FillRect(Rect rect, Color color, const Sprite* texture)
{
    list.AddQuad(texture, FromUpperLeft(rect), ScreenToWorld(), color);
}

void Overlay::Label(Rect rect, std::string_view text, float fontSize, Color color, TextAnchor alignment,
                    Asset<Font> font)
{
    const TextStyle style{.font = std::move(font), .size = fontSize, .alignment = alignment};
    list.AddText(LayOutText(text, style, FromUpperLeft(rect)), ScreenToWorld(), color);
}

void Overlay::Line(Vec3 from, Vec3 to, Color color)
{
    list.AddLine(std::array{Vec2(from), Vec2(to)}, WireWidth(), Identity, color);
}

void Overlay::Box(Vec3 center, Vec3 size, Color color)
{
    list.AddQuad(nullptr, Rect::FromMinMax(center - size * 0.5F, center + size * 0.5F), Identity, color);
}

void Overlay::WireBox(Vec3 center, Vec3 size, Color color)
{
    const Vec2 min = center - size * 0.5F;
    const Vec2 max = center + size * 0.5F;
    // The corners go round the box in order; two swapped ones would draw a crossed shape.
    list.AddLine(std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, WireWidth(), Identity, color, true);
}

void Overlay::Sphere(Vec3 center, float radius, Color color)
{
    std::vector<Vertex> rim;
    std::vector<int> fan;
    for (const Vec2& point : Circle(center, radius)) {
        // `corner` is the index that the point gets below. From the third point on, each adds a
        // triangle with the first and the previous one, so 32 corners give 30 triangles.
        if (const int corner = static_cast<int>(rim.size()); corner >= 2) {
            fan.insert(fan.end(), {0, corner - 1, corner});
        }
        rim.push_back({point, {}, color});
    }
    list.AddTriangles(nullptr, rim, fan, Identity);
}

void Overlay::WireSphere(Vec3 center, float radius, Color color)
{
    list.AddLine(Circle(center, radius), WireWidth(), Identity, color, true);
}

// The result's y is the lower edge, hence the height is subtracted too: on a screen 720 high, y 10
// with height 20 becomes 690.
Rect Overlay::FromUpperLeft(Rect rect) const
{
    rect.y = static_cast<float>(list.ScreenSize().y) - rect.y - rect.height;
    return rect;
}

// Scales pixels to world units, then moves the origin to the view's lower left corner. A view 16
// wide on 1280 pixels gives 0.0125 units per pixel.
Mat4 Overlay::ScreenToWorld() const
{
    const Vec2 pixel = list.View().Size() / Vec2(list.ScreenSize());
    return glm::scale(glm::translate(Identity, Vec3(list.View().Min(), 0.0F)), Vec3(pixel, 1.0F));
}

// Makes lines equally thick on the screen at any zoom: a view 9 high on 720 pixels gives 2 * 9 /
// 720 = 0.025 units.
float Overlay::WireWidth() const
{
    return WirePixels * list.View().height / static_cast<float>(list.ScreenSize().y);
}

}  // namespace engine
