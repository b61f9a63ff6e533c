#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;

/// A widget that its canvas draws, in tree order.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// `tint` holds the colour, the groups' alpha and the shade of a control that is switched off.
    virtual void Draw(DrawList& list, const Mat4& toWorld, Color tint) const = 0;

    /// Whether presses stop at this rectangle.
    bool raycastTarget = true;

private:
    Color color = Color::White();
};

/// Takes presses without showing anything.
class HitArea final : public Graphic {
public:
    static void Describe(TypeBuilder<HitArea>& type);

    void Draw(DrawList&, const Mat4&, Color) const override {}
};

}  // namespace engine
