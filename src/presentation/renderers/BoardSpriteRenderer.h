// A board object whose body is one sprite.
#pragma once

#include "presentation/renderers/BoardObjectRenderer.h"

namespace VEXO::Castellune {

class BoardSpriteRenderer final : public BoardObjectRenderer {
public:
    static void Describe(TypeBuilder<BoardSpriteRenderer>& type);

    /// Also shows the tile's sprite.
    void SetTile(BoardObjectTile* value) override;

    /// The first renderer, or null when that is no sprite renderer.
    SpriteRenderer* BodyRenderer() const;
    Sprite* BodySprite() const;
    void SetBodySprite(Sprite* sprite);
};

}  // namespace VEXO::Castellune
