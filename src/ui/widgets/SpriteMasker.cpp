/*
 * Gives one mask mode to three kinds of renderer held in lists. Sprite renderers have the mode
 * written into the material they already use, while the two mesh kinds are handed a whole material
 * that goes with the mode. A mode change works on the lists as they stand and does not gather them
 * again, so a renderer added below the object later is passed over until Refresh has run.
 */
#include "ui/widgets/SpriteMasker.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {
namespace {

// The element type of the list decides which component is searched for, so the three calls in
// Refresh differ only in the list they pass.
template <class T>
void Collect(std::vector<Handle<T>>& renderers, const Component& root)
{
    const auto found = root.GetComponentsInChildren<T>();
    // The old contents are replaced, so a second Refresh leaves no duplicates.
    renderers.assign(found.begin(), found.end());
}

}  // namespace

void SpriteMasker::Describe(TypeBuilder<SpriteMasker>& type)
{
    type.Base<Component>()
        .Field("defaultMaterial", &SpriteMasker::defaultMaterial)
        .Field("visibleInsideMaterial", &SpriteMasker::visibleInsideMaterial)
        .Field("visibleOutsideMaterial", &SpriteMasker::visibleOutsideMaterial)
        .Field("spriteRenderers", &SpriteMasker::spriteRenderers)
        .Field("spriteMeshInstances", &SpriteMasker::spriteMeshInstances)
        .Field("meshRenderers", &SpriteMasker::meshRenderers)
        .Field("spriteMaskInteraction", &SpriteMasker::spriteMaskInteraction)
        .Method("None", &SpriteMasker::None)
        .Method("VisibleInside", &SpriteMasker::VisibleInside)
        .Method("VisibleOutside", &SpriteMasker::VisibleOutside)
        .Method("Refresh", &SpriteMasker::Refresh);
}

void SpriteMasker::SetSpriteMaskInteraction(MaskInteraction mode)
{
    spriteMaskInteraction = mode;
    switch (mode) {
        case MaskInteraction::None:
            return None();
        case MaskInteraction::VisibleInside:
            return VisibleInside();
        case MaskInteraction::VisibleOutside:
            return VisibleOutside();
    }
}

void SpriteMasker::Refresh()
{
    Collect(spriteRenderers, *this);
    Collect(spriteMeshInstances, *this);
    Collect(meshRenderers, *this);
}

void SpriteMasker::CheckDependencies()
{
    // All three materials are tested together, though a single call of Apply uses one of them.
    RequireLink(defaultMaterial && visibleInsideMaterial && visibleOutsideMaterial, "no defaultMaterial found in ",
                *this);
}

void SpriteMasker::Apply(MaskInteraction mode, const std::optional<Material>& meshMaterial)
{
    CheckDependencies();
    for (const auto& renderer : spriteRenderers) {
        // Only the mask is written, so the rest of this renderer's material stays as it was.
        renderer->material.mask = mode;
    }
    for (const auto& renderer : spriteMeshInstances) {
        renderer->material = *meshMaterial;
    }
    for (const auto& renderer : meshRenderers) {
        // A mesh's picture is in its material, and stays unless the new one brings another.
        const Asset<Sprite> picture = std::exchange(renderer->material, *meshMaterial).mainTexture;
        if (!renderer->material.mainTexture) {
            renderer->material.mainTexture = picture;
        }
    }
}

}  // namespace VEXO::Castellune
