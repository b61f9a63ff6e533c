/*
 * Measures, lays out and draws a string within its object's rectangle. The same style bundle feeds
 * both the measuring that layouts ask for and the fitted layout that drawing uses. That layout is
 * computed on demand and kept until the text, the style or the rectangle changes, while the
 * setters also ask for a new layout pass.
 */
#include "engine/ui/Text.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type)
{
    type.Base<Graphic>()
        .Field("text", &Text::GetText, &Text::SetText)
        .Field("font", &Text::GetFont, &Text::SetFont)
        .Field("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("minFontSize", &Text::minFontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadowOffset", &Text::shadowOffset)
        .Field("shadowColor", &Text::shadowColor);
}

Text::Text()
{
    raycastTarget = false;
}

void Text::SetText(std::string value)
{
    if (value != text) {
        text = std::move(value);
        // The text is not part of the comparison in Layout(), so the kept result must be dropped
        // by hand.
        fitted.reset();
        MarkLayoutDirty();
    }
}

void Text::SetFont(Asset<Font> value)
{
    font = std::move(value);
    MarkLayoutDirty();
}

void Text::SetFontSize(float value)
{
    fontSize = value;
    MarkLayoutDirty();
}

TextStyle Text::Style() const
{
    // With shrinking off the smallest size is passed as 0, so a change of minFontSize then leaves
    // the kept layout valid.
    return {font, fontSize, shrinkToFit ? minFontSize : 0.0F, alignment, wrap, lineSpacing};
}

float Text::PreferredWidth() const
{
    return MeasureText(text, Style()).x;
}

float Text::PreferredHeight() const
{
    // Depends on the present width, so the width must be settled before the height is asked for.
    return MeasureText(text, Style(), rectTransform().Size().x).y;
}

std::optional<float> Text::PreferredSize(Axis axis) const
{
    // Rounded up, so that a rectangle fitted to the text never wraps or shrinks it.
    return std::ceil(axis == Horizontal ? PreferredWidth() : PreferredHeight());
}

const TextLayout& Text::Layout() const
{
    const TextStyle style = Style();
    const Rect box = rectTransform().LocalRect();
    // Comparing the whole style catches fields such as alignment and wrap, which are written
    // without a setter.
    if (!fitted || fitted->style != style || fitted->box != box) {
        fitted = {style, box, LayOutText(text, style, box)};
    }
    return fitted->layout;
}

void Text::Draw(DrawList& list, const Mat4& toWorld, Color tint) const
{
    if (text.empty()) {
        return;
    }
    const float outline = outlineWidth / fontSize;
    if (shadowOffset != Vec2()) {
        // Shadow, outline and face are added in this order so that the face ends up on top. The
        // offset is applied in the text's own space and so turns and scales with it. A shadow
        // alpha of 0.3 under a tint alpha of 0.5 gives 0.15.
        list.AddText(Layout(), glm::translate(toWorld, Vec3(shadowOffset, 0.0F)),
                     shadowColor.WithAlpha(shadowColor.a * tint.a), outline);
    }
    if (outline > 0.0F) {
        list.AddText(Layout(), toWorld, outlineColor.WithAlpha(outlineColor.a * tint.a), outline);
    }
    list.AddText(Layout(), toWorld, tint);
}

}  // namespace engine
