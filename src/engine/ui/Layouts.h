#pragma once

#include <set>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {

/// The service that knows the active canvases and rectangles. Once a frame it fits the canvases to the camera and runs
/// the layouts that were marked; it also offers the canvases to the pointer.
class Layouts final : public Object, public IRaycaster {
public:
    Layouts();

    SceneObject* Raycast(Vec2 screenPoint) override;
    void ListAreas(std::vector<Rect>& areas) override;

private:
    friend class Canvas;
    friend class RectTransform;

    void Update();
    /// Those that take presses, the frontmost first.
    std::vector<const Canvas*> PressableCanvases() const;

    std::set<Handle<Canvas>> canvases;
    /// One that has been disabled stays until the next update.
    std::vector<Handle<RectTransform>> rects;
    std::set<Handle<RectTransform>> dirty;
    /// What a running layout changes is dealt with by the same run.
    bool running = false;
};

}  // namespace engine
