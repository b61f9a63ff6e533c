/*
 * Shows a board object as a single sprite by writing to the sprite renderer at the head of the
 * base class's renderer list. Setting a tile passes its sprite on to that renderer.
 */
#include "presentation/renderers/BoardSpriteRenderer.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {

void BoardSpriteRenderer::Describe(TypeBuilder<BoardSpriteRenderer>& type)
{
    type.Base<BoardObjectRenderer>();
}

// The base class stores the tile first, so if there is no body renderer the error comes after that
// step. A null tile clears the sprite.
void BoardSpriteRenderer::SetTile(BoardObjectTile* value)
{
    BoardObjectRenderer::SetTile(value);
    SetBodySprite(value != nullptr ? value->sprite.get() : nullptr);
}

SpriteRenderer* BoardSpriteRenderer::BodyRenderer() const
{
    return Renderers().empty() ? nullptr : Renderers().front().As<SpriteRenderer>();
}

Sprite* BoardSpriteRenderer::BodySprite() const
{
    const SpriteRenderer* body = BodyRenderer();
    return body != nullptr ? body->sprite.get() : nullptr;
}

void BoardSpriteRenderer::SetBodySprite(Sprite* sprite)
{
    SpriteRenderer* body = BodyRenderer();
    if (body == nullptr) {
        throw InvalidOperationError(
            "Board Sprite Renderer has a null Body Renderer (Renderer[0] is null or not a SpriteRenderer)");
    }
    body->sprite = sprite;
}

}  // namespace VEXO::Castellune
