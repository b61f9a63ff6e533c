// Whatever is drawn on a board layer besides its tiles: pieces, items, scenery, hints and effects.
#pragma once

#include "core/Engine.h"
#include "core/objects/IDependencies.h"
#include "engine/graphics/Sorting.h"

namespace engine {
class Renderer;
class SortingGroup;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace VEXO::Castellune {

class BoardLayer;
class BoardLayerRenderer;
class BoardObjectOccluder;
class BoardObjectTile;

/// The first sorting group at or below the object is the body's, and the first with "shadow" in its name the shadow's.
/// They are best siblings, since nested groups are drawn as one. Loading finds them; content sets only `layer`.
class BoardObjectRenderer : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardObjectRenderer>& type);

    BoardObjectTile* Tile() const { return tile; }
    virtual void SetTile(BoardObjectTile* value);

    const std::vector<Handle<Renderer>>& Renderers() const { return renderers; }
    BoardLayer* Layer() const { return layer; }
    void SetLayer(BoardLayer* value);
    BoardLayerRenderer* LayerRenderer() const { return layerRenderer; }
    void SetLayerRenderer(BoardLayerRenderer* value);
    BoardObjectOccluder* Occluder() const { return occluder; }

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    /// Gives every renderer this alpha times the layer's, in place of its own.
    void RefreshAlpha();

    SortingGroup* BodySortingGroup() const { return bodySortingGroup; }
    SortingGroup* ShadowSortingGroup() const { return shadowSortingGroup; }
    SpriteRenderer* ShadowSpriteRenderer() const;
    Sprite* ShadowSprite() const;
    void SetShadowSprite(Sprite* sprite);
    void SetSorting(SortingLayer bodyLayer, int bodyOrder, SortingLayer shadowLayer, int shadowOrder);

    /// Lets the tile's rules choose the sprites of this object and of those around it.
    void RefreshTilingRules();

    void CheckDependencies() override;
    void RefreshDependencies() override;

protected:
    void OnLoaded() override { RefreshDependencies(); }
    void OnCreated() override;
    void OnStart() override;
    virtual void OnBecameVisible() { SetEnabled(true); }
    virtual void OnBecameInvisible() { SetEnabled(false); }

private:
    Asset<BoardObjectTile> tile;
    std::vector<Handle<Renderer>> renderers;
    Handle<BoardLayerRenderer> layerRenderer;
    Asset<BoardLayer> layer;
    Handle<SortingGroup> bodySortingGroup;
    Handle<SortingGroup> shadowSortingGroup;
    Handle<BoardObjectOccluder> occluder;
    float alpha = 1.0F;
    int sortOrderOffset = 0;
};

/// For objects made of sprite meshes.
class BoardSpriteMeshRenderer final : public BoardObjectRenderer {
public:
    static void Describe(TypeBuilder<BoardSpriteMeshRenderer>& type);
};

}  // namespace VEXO::Castellune
