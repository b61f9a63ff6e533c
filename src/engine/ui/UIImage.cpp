/*
 * Draws a sprite or a plain rectangle, whole or filled in part. Draw() first fits the rectangle to
 * the sprite's proportions if asked, then hands a radial fill to a triangle fan, and otherwise
 * adds a sliced or a simple quad.
 */
#include "engine/ui/UIImage.h"

#include <cmath>

#include "engine/graphics/DrawList.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void UIImage::Describe(TypeBuilder<UIImage>& type)
{
    type.Base<Graphic>()
        .Field("sprite", &UIImage::sprite)
        .Field("preserveAspect", &UIImage::preserveAspect)
        .Field("borderScale", &UIImage::borderScale)
        .Field("fill", &UIImage::fill)
        .Field("fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount);
}

void UIImage::Draw(DrawList& list, const Mat4& toWorld, Color tint) const
{
    Rect rect = rectTransform().LocalRect();
    if (rect.width <= 0.0F || rect.height <= 0.0F) {
        return;
    }
    if (preserveAspect && sprite) {
        const Vec2 scales = rect.Size() / sprite->PixelSize();
        // The smaller scale makes the whole sprite fit: 50 by 50 pixels in a 200 by 100 rectangle
        // give scales 4 and 2, hence a centred 100 by 100.
        const Vec2 half = sprite->PixelSize() * std::min(scales.x, scales.y) * 0.5F;
        rect = Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
    }
    if (fill == ImageFill::Radial) {
        DrawRadial(list, rect, toWorld, tint);
        return;
    }

    const Rect shown{0.0F, 0.0F, fill == ImageFill::Horizontal ? fillAmount : 1.0F,
                     fill == ImageFill::Vertical ? fillAmount : 1.0F};
    // The rectangle shrinks along with the shown part of the sprite, so a plain quad is cut off
    // rather than squashed. A sliced one is laid out anew in the smaller rectangle.
    rect.width *= shown.width;
    rect.height *= shown.height;
    if (sprite && sprite->HasBorder() && !preserveAspect) {
        list.AddSliced(*sprite, rect, toWorld, tint, borderScale);
    } else {
        list.AddQuad(sprite, rect, toWorld, tint, shown);
    }
}

void UIImage::DrawRadial(DrawList& list, Rect rect, const Mat4& toWorld, Color tint) const
{
    // A fan with a spoke at every eighth of a turn follows the rectangle's outline exactly.
    constexpr float Eighths = 8.0F;
    std::vector<Vertex> corners{{rect.Center(), Vec2(0.5F), tint}};
    std::vector<int> indices;
    // The last spoke is capped at the fill amount: 0.3 gives spokes at 0, 0.125, 0.25 and 0.3 of a
    // turn, and three triangles. An amount of 0 gives one spoke and no triangle.
    for (int spoke = 0; spoke <= CeilToInt(fillAmount * Eighths); ++spoke) {
        const float angle = std::min(static_cast<float>(spoke) / Eighths, fillAmount) * 2.0F * Pi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the edge of the square: an
        // eighth of a turn gives (1, 1), the top right corner.
        const Vec2 uv = 0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        corners.push_back({rect.Min() + uv * rect.Size(), uv, tint});
        if (spoke > 0) {
            indices.insert(indices.end(), {0, spoke, spoke + 1});
        }
    }
    list.AddTriangles(sprite, corners, indices, toWorld);
}

}  // namespace engine
