#pragma once

#include <cstdint>

#include "core/Engine.h"
#include "engine/picking/Collider.h"

namespace engine {
class Tilemap;
}

namespace VEXO::Castellune {

/// The cells of the tilemap on its object, except those whose tile has no collider type.
class TilemapCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<TilemapCollider2D>& type);

    bool OverlapPoint(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;
    /// Changes whenever a tile does.
    std::uint32_t Revision() const;

private:
    const Tilemap& Tiles() const;

    mutable Handle<Tilemap> tilemap;
};

}  // namespace VEXO::Castellune
