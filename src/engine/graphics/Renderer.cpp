/*
 * Finds where a renderer lies in the world, tests it against a view, and enrols it with the
 * `Stage` while it is enabled. The stage sets and clears `onStage`, which makes a disabled
 * renderer count as out of view wherever its bounds are.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("textureScale", &Material::textureScale)
        .Field("textureOffset", &Material::textureOffset)
        .Field("mask", &Material::mask)
        .Field("colorProperty", &Material::colorProperty);
}

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Base<Sortable>().Field("material", &Renderer::material).Property("isVisible", &Renderer::IsVisible);
}

// The box is flat: it lies at the object's z and has no depth.
Bounds Renderer::WorldBounds() const
{
    const Rect area = TransformRect(transform().LocalToWorld(), LocalBounds());
    return {Vec3(area.Center(), transform().Position().z), Vec3(area.Size(), 0.0F)};
}

bool Renderer::IsVisible() const
{
    return ReachesInto(Camera::MainView());
}

bool Renderer::ReachesInto(Rect view) const
{
    // `onStage` comes first, so the bounds of a disabled renderer are not even computed.
    return onStage && TransformRect(transform().LocalToWorld(), LocalBounds()).Overlaps(view);
}

void Renderer::OnEnabled()
{
    GetService<Stage>().Add(*this);
}

void Renderer::OnDisabled()
{
    GetService<Stage>().Remove(*this);
}

}  // namespace engine
