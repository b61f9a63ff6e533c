#pragma once

#include "core/Engine.h"
#include "engine/graphics/Renderer.h"

namespace VEXO::RendererExtension {

/// The renderer's own material: changing it affects no other renderer.
inline Material& GetMat(Renderer& renderer)
{
    return renderer.material;
}

}  // namespace VEXO::RendererExtension
