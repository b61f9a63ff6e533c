#pragma once

#include <optional>
#include <string>

#include "engine/graphics/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

/// UTF-8 text in a rectangle. Unlike other graphics it lets presses through unless told otherwise.
class Text final : public Graphic, public ILayoutSource {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text();

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Null stands for the default font.
    const Asset<Font>& GetFont() const { return font; }
    void SetFont(Asset<Font> value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);

    /// The width of the longest line when nothing is wrapped.
    float PreferredWidth() const;
    /// The height when wrapped to the rectangle's width.
    float PreferredHeight() const;
    /// The text as it is drawn, in the object's own space.
    const TextLayout& Layout() const;

    std::optional<float> PreferredSize(Axis axis) const override;
    void Draw(DrawList& list, const Mat4& toWorld, Color tint) const override;

    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    /// Shrinks a text that does not fit its rectangle, down to `minFontSize`.
    bool shrinkToFit = true;
    float minFontSize = 12.0F;
    float lineSpacing = 1.0F;
    float outlineWidth = 0.0F;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset;
    Color shadowColor = Color::Black().WithAlpha(0.3F);

private:
    struct Fitted {
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    TextStyle Style() const;

    std::string text;
    Asset<Font> font;
    float fontSize = 32.0F;
    mutable std::optional<Fitted> fitted;
};

}  // namespace engine
