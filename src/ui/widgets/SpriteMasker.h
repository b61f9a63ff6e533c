#pragma once

#include <optional>
#include <vector>

#include "core/objects/IDependencies.h"
#include "engine/renderers/MeshRenderer.h"
#include "engine/renderers/SpriteRenderer.h"

namespace VEXO::Castellune {

/// Switches a figure in a canvas between ignoring the masks above it, and showing only inside or only outside them.
class SpriteMasker final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<SpriteMasker>& type);

    MaskInteraction SpriteMaskInteraction() const { return spriteMaskInteraction; }
    void SetSpriteMaskInteraction(MaskInteraction mode);

    /// These apply a mode without storing it.
    void None() { Apply(MaskInteraction::None, defaultMaterial); }
    void VisibleInside() { Apply(MaskInteraction::VisibleInside, visibleInsideMaterial); }
    void VisibleOutside() { Apply(MaskInteraction::VisibleOutside, visibleOutsideMaterial); }
    /// Collects the renderers on and below the object again.
    void Refresh();

    void CheckDependencies() override;
    void RefreshDependencies() override {}

private:
    void Apply(MaskInteraction mode, const std::optional<Material>& meshMaterial);

    std::optional<Material> defaultMaterial = Material{.mask = MaskInteraction::None};
    std::optional<Material> visibleInsideMaterial = Material{.mask = MaskInteraction::VisibleInside};
    std::optional<Material> visibleOutsideMaterial = Material{.mask = MaskInteraction::VisibleOutside};
    std::vector<Handle<SpriteRenderer>> spriteRenderers;
    std::vector<Handle<SpriteMeshRenderer>> spriteMeshInstances;
    std::vector<Handle<MeshRenderer>> meshRenderers;
    MaskInteraction spriteMaskInteraction = MaskInteraction::None;
};

}  // namespace VEXO::Castellune
