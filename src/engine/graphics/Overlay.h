#pragma once

#include <string_view>

#include "engine/events/Event.h"
#include "engine/graphics/TextLayout.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

class DrawList;
class Sprite;

/// Immediate drawing on top of everything else:
///     Overlay::Drawing().Add(this, [](Overlay& overlay) { overlay.FillRect({0, 0, 100, 20}, Color::Black()); });
class Overlay {
public:
    /// Raised for each picture that is made.
    static Event<Overlay&>& Drawing();

    explicit Overlay(DrawList& list) : list(list) {}

    /// These two are in screen pixels **from the upper left**, y down.
    void FillRect(Rect rect, Color color, const Sprite* texture = nullptr);
    void Label(Rect rect, std::string_view text, float fontSize, Color color,
               TextAnchor alignment = TextAnchor::UpperLeft, Asset<Font> font = {});

    /// Debug shapes, in the world.
    void Line(Vec3 from, Vec3 to, Color color);
    void Box(Vec3 center, Vec3 size, Color color);
    void WireBox(Vec3 center, Vec3 size, Color color);
    void Sphere(Vec3 center, float radius, Color color);
    void WireSphere(Vec3 center, float radius, Color color);

private:
    Rect FromUpperLeft(Rect rect) const;
    Mat4 ScreenToWorld() const;
    float WireWidth() const;

    DrawList& list;
};

}  // namespace engine
