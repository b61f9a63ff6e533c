#pragma once

#include "core/Engine.h"

namespace engine {
class Sprite;
}

namespace VEXO::Texture2DExtension {

/// The pixel nearest to a point measured from the lower left; the texture repeats. The picture is rendered for each
/// call, so this is not for reading many.
Color GetPixel(const Sprite& texture, Vec2 position);

}  // namespace VEXO::Texture2DExtension
