/*
 * Runs the frame's layout work and finds what lies under a pointer. `Update` goes from canvases to
 * rectangles to marked layouts, since each step can change what the next one reads. Presses go
 * through the same canvases and items as drawing, but from front to back.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/input/Raycaster.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

bool TakesPresses(const CanvasItem& item)
{
    return item.graphic != nullptr && item.graphic->raycastTarget && item.style.blocksRaycasts;
}

}  // namespace

Layouts::Layouts()
{
    GetEventSystem().AddRaycaster(EventSystem::Depth::Canvas, this);
    Runtime::Current().On(FramePhase::Layout).Add(this, &Layouts::Update);
}

void Layouts::Update()
{
    for (const auto& canvas : canvases) {
        canvas->FitToCamera();
    }
    std::erase_if(rects, [](const Handle<RectTransform>& rect) {
        if (!rect) {
            return true;
        }
        // Clearing the flag as the entry is dropped lets `OnEnabled` register the rectangle again;
        // one enabled again before this update keeps its entry.
        rect->watched = rect->IsActiveAndEnabled();
        return !rect->watched;
    });
    for (const auto& rect : rects) {
        // Catches moves and reorderings made through the scene tree. It may mark layouts, so it
        // has to come before they run.
        rect->FollowTree();
    }
    for (const auto& rect : std::exchange(dirty, {})) {
        if (rect && rect->IsActiveAndEnabled()) {
            Log::Guard([&] { rect->ForceLayout(); });
        }
    }
}

std::vector<const Canvas*> Layouts::PressableCanvases() const
{
    std::vector<const Canvas*> found;
    for (const auto& canvas : canvases) {
        if (!Raycaster::IsSwitchedOff(canvas->object())) {
            found.push_back(canvas);
        }
    }
    // The swapped arguments reverse the drawing order.
    std::ranges::sort(found, [](const Canvas* a, const Canvas* b) { return DrawsBefore(*b, *a); });
    return found;
}

SceneObject* Layouts::Raycast(Vec2 screenPoint)
{
    const Vec2 point = ScreenToView(screenPoint);
    for (const Canvas* canvas : PressableCanvases()) {
        const auto items = CollectItems(*canvas);
        // Later items are drawn over earlier ones, so the search starts from the end and stops at
        // the first hit.
        for (const CanvasItem& item : items | std::views::reverse) {
            if (TakesPresses(item) && (!item.style.clip || item.style.clip->Contains(point)) &&
                item.graphic->rectTransform().Contains(Vec3(point, 0.0F))) {
                return &item.graphic->object();
            }
        }
    }
    return nullptr;
}

void Layouts::ListAreas(std::vector<Rect>& areas)
{
    for (const Canvas* canvas : PressableCanvases()) {
        for (const CanvasItem& item : CollectItems(*canvas)) {
            if (TakesPresses(item)) {
                areas.push_back(ViewToScreen(item.style.Clipped(item.graphic->rectTransform().WorldRect())));
            }
        }
    }
}

}  // namespace engine
