/*
 * Drives what one board object shows: the sorting of its body and shadow, its transparency and its
 * shadow sprite. RefreshDependencies collects the renderers and sorting groups from the children,
 * and the other methods work on what it found. A layer renderer sets the layer, the link to itself
 * and the sorting from outside, and calls RefreshAlpha when its own alpha changes.
 */
#include "presentation/renderers/BoardObjectRenderer.h"

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/renderers/SpriteRenderer.h"
#include "presentation/occlusion/BoardObjectOccluder.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardLayerRenderer.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {
namespace {

void Sort(SortingGroup* group, SortingLayer layer, int order)
{
    if (group != nullptr) {
        group->sortingLayer = layer;
        group->sortingOrder = order;
    }
}

}  // namespace

void BoardObjectRenderer::Describe(TypeBuilder<BoardObjectRenderer>& type)
{
    type.Base<Component>()
        .Field("tile", &BoardObjectRenderer::tile)
        .Field("renderers", &BoardObjectRenderer::renderers)
        .Field("layerRenderer", &BoardObjectRenderer::layerRenderer)
        .Field("layer", &BoardObjectRenderer::layer)
        .Field("bodySortingGroup", &BoardObjectRenderer::bodySortingGroup)
        .Field("shadowSortingGroup", &BoardObjectRenderer::shadowSortingGroup)
        .Field("occluder", &BoardObjectRenderer::occluder)
        .Field("alpha", &BoardObjectRenderer::alpha)
        .Field("sortOrderOffset", &BoardObjectRenderer::sortOrderOffset)
        .Property("Alpha", &BoardObjectRenderer::Alpha, &BoardObjectRenderer::SetAlpha);
}

void BoardObjectRenderer::OnCreated()
{
    // Listens to the renderers on this object itself; those of the children are not subscribed to.
    for (Renderer* renderer : object().GetComponents<Renderer>()) {
        renderer->becameVisible.Add(this, [this] { OnBecameVisible(); });
        renderer->becameInvisible.Add(this, [this] { OnBecameInvisible(); });
    }
}

void BoardObjectRenderer::OnStart()
{
    CheckDependencies();
    object().layer = "Ignore Raycast";
    // Added once, to the order that the group has by then: 1020 with an offset of 3 becomes 1023.
    bodySortingGroup->sortingOrder += sortOrderOffset;
}

void BoardObjectRenderer::CheckDependencies()
{
    RequireLink(bodySortingGroup, "missing body sorting group in ", *this);
}

void BoardObjectRenderer::RefreshDependencies()
{
    const auto found = GetComponentsInChildren<Renderer>();
    renderers.assign(found.begin(), found.end());
    FillFromParents(layerRenderer, *this);
    if (!occluder) {
        occluder = GetComponent<BoardObjectOccluder>();
    }

    const auto groups = GetComponentsInChildren<SortingGroup>();
    if (groups.empty()) {
        return;
    }
    // The shadow is recognised by its object's name, in any letter case, so renaming that object
    // can lose the link.
    const auto shadow = std::ranges::find_if(groups, [](const SortingGroup* group) {
        return ToLower(group->object().name).find("shadow") != std::string::npos;
    });
    // The first group found is taken as the body, so the order of the groups matters.
    bodySortingGroup = groups.front();
    shadowSortingGroup = shadow != groups.end() ? *shadow : nullptr;
}

void BoardObjectRenderer::SetTile(BoardObjectTile* value)
{
    tile = value;
    // A null tile, or one without a shadow, leaves the present shadow sprite in place.
    if (tile && tile->Shadow() != nullptr) {
        SetShadowSprite(tile->Shadow());
    }
}

void BoardObjectRenderer::SetLayer(BoardLayer* value)
{
    layer = value;
}

void BoardObjectRenderer::SetLayerRenderer(BoardLayerRenderer* value)
{
    layerRenderer = value;
}

void BoardObjectRenderer::SetAlpha(float value)
{
    alpha = value;
    RefreshAlpha();
}

void BoardObjectRenderer::RefreshAlpha()
{
    // The two alphas multiply: an object at 0.5 on a layer at 0.4 is shown at 0.2, and without a
    // layer the object's own counts alone.
    const float shown = alpha * (layerRenderer ? layerRenderer->Alpha() : 1.0F);
    for (Renderer* renderer : renderers) {
        // A null renderer fails both casts and is caught by the last test. Particle systems need
        // their branch before the general one, which would set their alpha whatever their colour
        // property.
        if (auto* spriteRenderer = dynamic_cast<SpriteRenderer*>(renderer)) {
            spriteRenderer->color.a = shown;
        } else if (dynamic_cast<ParticleSystem*>(renderer) != nullptr) {
            // Particles whose shader takes no tint keep the alpha that their content gives them.
            if (renderer->material.colorProperty == Material::TintColor) {
                renderer->material.color.a = shown;
            }
        } else if (renderer != nullptr) {
            renderer->material.color.a = shown;
        }
    }
}

SpriteRenderer* BoardObjectRenderer::ShadowSpriteRenderer() const
{
    // No shadow group means no shadow renderer, which makes the sprite getter return null and the
    // setter do nothing.
    return shadowSortingGroup ? shadowSortingGroup->GetComponentInChildren<SpriteRenderer>() : nullptr;
}

Sprite* BoardObjectRenderer::ShadowSprite() const
{
    const SpriteRenderer* shadow = ShadowSpriteRenderer();
    return shadow != nullptr ? shadow->sprite.get() : nullptr;
}

void BoardObjectRenderer::SetShadowSprite(Sprite* sprite)
{
    if (SpriteRenderer* shadow = ShadowSpriteRenderer()) {
        shadow->sprite = sprite;
    }
}

void BoardObjectRenderer::SetSorting(SortingLayer bodyLayer, int bodyOrder, SortingLayer shadowLayer, int shadowOrder)
{
    Sort(bodySortingGroup, bodyLayer, bodyOrder);
    Sort(shadowSortingGroup, shadowLayer, shadowOrder);
}

void BoardObjectRenderer::RefreshTilingRules()
{
    // The cell comes from where the object stands now, so it has to be in place before this is
    // called.
    if (tile && layerRenderer) {
        tile->RefreshNeighbors(layerRenderer->WorldToCell(transform().Position()), *layerRenderer);
    }
}

void BoardSpriteMeshRenderer::Describe(TypeBuilder<BoardSpriteMeshRenderer>& type)
{
    // Adds no fields of its own to those of the base type.
    type.Base<BoardObjectRenderer>();
}

}  // namespace VEXO::Castellune
