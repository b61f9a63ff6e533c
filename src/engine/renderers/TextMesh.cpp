/*
 * Draws text in the world from a layout that is kept between calls. Bounds and drawing both ask
 * `Layout()`, which lays the text out again only when one of its inputs has changed. Colours and
 * outline are not among those inputs, so animating them costs no new layout.
 */
#include "engine/renderers/TextMesh.h"

#include "engine/graphics/DrawList.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

/// How far a text may shrink to fit its box.
constexpr float SmallestShare = 0.3F;

}  // namespace

void TextMesh::Describe(TypeBuilder<TextMesh>& type)
{
    type.Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("alignment", &TextMesh::alignment)
        .Field("boxSize", &TextMesh::boxSize)
        .Field("outlineWidth", &TextMesh::outlineWidth)
        .Field("outlineColor", &TextMesh::outlineColor);
}

Rect TextMesh::LocalBounds() const
{
    return Layout().bounds;
}

void TextMesh::Draw(DrawList& list) const
{
    const Color tint = color * material.color;
    // The outline goes in first so that the text lands on top of it. Its alpha is multiplied by
    // the tint's, so both fade together.
    if (outlineWidth > 0.0F) {
        list.AddText(Layout(), transform().LocalToWorld(), outlineColor.WithAlpha(outlineColor.a * tint.a),
                     outlineWidth);
    }
    list.AddText(Layout(), transform().LocalToWorld(), tint);
}

const TextLayout& TextMesh::Layout() const
{
    const TextStyle style{.font = font, .size = fontSize, .minSize = fontSize * SmallestShare, .alignment = alignment};
    // A new field that affects the layout must be compared here too, or edits to it keep showing
    // the old result.
    if (!laidOut || laidOut->text != text || laidOut->style != style || laidOut->boxSize != boxSize) {
        laidOut = {text, style, boxSize, LayOutText(text, style, Rect::FromMinMax(boxSize * -0.5F, boxSize * 0.5F))};
    }
    return laidOut->layout;
}

}  // namespace engine
