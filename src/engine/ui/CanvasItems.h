// What a canvas shows, flattened. Drawing and hit tests both go by it, so that they cannot disagree.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

class Graphic;

/// What the groups, masks and controls above an item make of it.
struct InheritedStyle {
    Rect Clipped(const Rect& worldRect) const;

    Color tint = Color::White();
    /// The dip of a pressed control, in world space.
    Mat4 motion{1.0F};
    /// In world space.
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
};

/// Either a graphic, or an object with a renderer or sorting group.
struct CanvasItem {
    const Graphic* graphic = nullptr;
    const SceneObject* figure = nullptr;
    InheritedStyle style;
};

/// Back to front, without what is inactive, faded out or in a canvas of its own.
std::vector<CanvasItem> CollectItems(const Canvas& canvas);

}  // namespace engine
