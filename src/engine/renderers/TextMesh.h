#pragma once

#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextLayout.h"

namespace engine {

/// A text that stands in the world. Lengths are in local units.
class TextMesh final : public Renderer {
public:
    static void Describe(TypeBuilder<TextMesh>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    /// As drawn: after wrapping and shrinking to fit the box.
    const TextLayout& Layout() const;

    std::string text;
    Color color = Color::White();
    Asset<Font> font;
    float fontSize = 0.4F;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// A box centred on the object, in which the text wraps and shrinks to fit. At zero the anchor is the object.
    Vec2 boxSize;
    /// As a fraction of the font size.
    float outlineWidth = 0.0F;
    Color outlineColor = Color::Black();

private:
    struct LaidOut {
        std::string text;
        TextStyle style;
        Vec2 boxSize;
        TextLayout layout;
    };
    mutable std::optional<LaidOut> laidOut;
};

}  // namespace engine
