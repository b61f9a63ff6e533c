/*
 * Turns sprites and limb meshes into draw list entries and reports the local rectangle they cover.
 * Bounds and drawing start from the same unflipped rectangle and the same mirror matrix, so a
 * change to either reaches both. Without a sprite or mesh the bounds are empty and nothing is
 * drawn.
 */
#include "engine/renderers/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Property(
            "alpha", [](const SpriteRenderer& self) { return self.color.a; },
            [](SpriteRenderer& self, float alpha) { self.color.a = alpha; });
}

Rect SpriteRenderer::LocalBounds() const
{
    if (!sprite) {
        return {};
    }
    // The mirror works about the pivot, not the middle: with `flipX`, a rectangle from -1 to 3
    // comes to lie from -3 to 1.
    return flipX || flipY ? TransformRect(Flip(), UnflippedRect()) : UnflippedRect();
}

void SpriteRenderer::Draw(DrawList& list) const
{
    if (!sprite) {
        return;
    }
    // `Flip()` stands on the right so that it mirrors in local space, before the object's own
    // rotation and position apply.
    const Mat4 toWorld = flipX || flipY ? transform().LocalToWorld() * Flip() : transform().LocalToWorld();
    const Color tint = color * material.color;
    if (drawMode == SpriteDrawMode::Sliced) {
        list.AddSliced(*sprite, UnflippedRect(), toWorld, tint, 1.0F / sprite->pixelsPerUnit);
        return;
    }
    // A tiled size of 6 by 2 over a sprite of 2 by 2 gives 3 by 1 repeats, which the material's
    // scale then multiplies.
    const Vec2 repeats =
        material.textureScale * (drawMode == SpriteDrawMode::Tiled ? size / sprite->Size() : Vec2(1.0F));
    // Only the fraction is kept, so an offset that scrolls on stays in [0, 1): 7.25 becomes 0.25,
    // and -0.25 becomes 0.75.
    const Vec2 offset = glm::fract(material.textureOffset);
    list.AddQuad(sprite, UnflippedRect(), toWorld, tint, {offset.x, offset.y, repeats.x, repeats.y});
}

// Reads `sprite` unchecked; both callers return early without one.
Rect SpriteRenderer::UnflippedRect() const
{
    if (drawMode == SpriteDrawMode::Simple) {
        return sprite->LocalRect();
    }
    // Puts the pivot at the origin: a pivot of (0.5, 0) and a size of 4 by 2 span -2 to 2 across
    // and 0 to 2 up.
    return Rect::FromMinMax(-sprite->pivot * size, (1.0F - sprite->pivot) * size);
}

Mat4 SpriteRenderer::Flip() const
{
    Mat4 flip(1.0F);
    flip[0].x = flipX ? -1.0F : 1.0F;
    flip[1].y = flipY ? -1.0F : 1.0F;
    return flip;
}

void SpriteMeshRenderer::Describe(TypeBuilder<SpriteMeshRenderer>& type)
{
    type.Base<Renderer>().Field("spriteMesh", &SpriteMeshRenderer::spriteMesh);
}

Rect SpriteMeshRenderer::LocalBounds() const
{
    return spriteMesh ? spriteMesh->LocalRect() : Rect{};
}

void SpriteMeshRenderer::Draw(DrawList& list) const
{
    if (spriteMesh) {
        list.AddSprite(*spriteMesh, transform().LocalToWorld(), material.color);
    }
}

}  // namespace engine
