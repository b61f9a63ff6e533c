/*
 * Fits an outermost canvas to the camera's view and draws the flattened tree below it. FitToCamera
 * gives the rectangle its size in reference units and leaves it to the object's scale to stretch
 * that over the view. Draw takes its items from CollectItems in order, and for a clipped item
 * Windows gives the rectangles through which it is drawn, once for each.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

/// The rectangles of the world in which an item shows.
std::vector<Rect> Windows(const CanvasItem& item, const Rect& view)
{
    const auto* renderer = item.figure != nullptr ? item.figure->GetComponentInChildren<Renderer>() : nullptr;
    // A graphic has no figure and so counts as visible inside; a figure goes by the first renderer
    // found on or below it.
    const auto mask = renderer != nullptr ? renderer->material.mask : MaskInteraction::VisibleInside;
    if (!item.style.clip || mask == MaskInteraction::None) {
        return {view};
    }
    if (mask == MaskInteraction::VisibleInside) {
        return {*item.style.clip};
    }
    // What shows outside the mask is four bands that do not overlap, so nothing translucent is
    // drawn twice. For a view from (0, 0) to (10, 10) and a hole from (2, 3) to (6, 7) they are y
    // 0 to 3 and y 7 to 10 at full width, then x 0 to 2 and x 6 to 10 between them.
    const Rect hole = item.style.Clipped(view);
    return {Rect::FromMinMax(view.Min(), {view.Max().x, hole.y}), Rect::FromMinMax({view.x, hole.Max().y}, view.Max()),
            Rect::FromMinMax({view.x, hole.y}, {hole.x, hole.Max().y}),
            Rect::FromMinMax({hole.Max().x, hole.y}, {view.Max().x, hole.Max().y})};
}

void DrawItem(const CanvasItem& item, DrawList& list)
{
    if (item.graphic != nullptr) {
        const Color tint = item.style.tint * item.graphic->GetColor();
        if (tint.a > 0.0F) {
            // The motion is in world space, so it multiplies from the left, after the graphic's
            // own transform.
            item.graphic->Draw(list, item.style.motion * item.graphic->transform().LocalToWorld(), tint);
        }
        return;
    }
    const float alpha = std::exchange(list.alpha, list.alpha * item.style.tint.a);
    DrawInPlace(*item.figure, list);
    list.alpha = alpha;
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.Base<Renderer>().Field("worldCamera", &Canvas::worldCamera).Field("followCamera", &Canvas::followCamera);
}

Canvas::Canvas()
{
    sortingLayer = SortingLayer::UI;
}

void Canvas::OnEnabled()
{
    Renderer::OnEnabled();
    GetService<Layouts>().canvases.emplace(this);
    RectTransform::Of(object());
    FitToCamera();
}

void Canvas::OnDisabled()
{
    GetService<Layouts>().canvases.erase(this);
    Renderer::OnDisabled();
}

void Canvas::FitToCamera()
{
    const SceneObject* parent = object().Parent();
    if (!followCamera || (parent != nullptr && parent->GetComponentInParent<Canvas>(Search::IncludeInactive))) {
        return;
    }
    const Rect view = worldCamera ? worldCamera->ViewRect() : Camera::MainView();
    const Vec3 parentScale = parent != nullptr ? parent->transform().WorldScale() : Vec3(1.0F);
    // Written as a negation so that a height that is not a number also ends here; a parent scale
    // of zero could not be divided out below.
    if (!(view.height > 0.0F) || parentScale.x == 0.0F) {
        return;
    }
    // From the screen rather than the view, whose rounding would resize every widget while the camera zooms.
    const Vec2 pixels = Screen::Size();
    // The smaller ratio makes both reference sides fit: 1920 by 1080 pixels give 1280 by 720
    // units, while 1024 by 768 give the ratio 0.8 and so 1280 by 960.
    const Vec2 size = pixels / std::min(pixels.x / ReferenceSize.x, pixels.y / ReferenceSize.y);

    RectTransform& rect = RectTransform::Of(object());
    rect.SetSizeDelta(size);
    // Dividing by the parent's scale cancels it, so that size.y units span the view's height in
    // the world.
    const Vec3 scale(view.height / size.y / parentScale.x);
    const Vec3 position(view.Min() + view.Size() * rect.Pivot(), 0.0F);
    if (transform().LocalScale() != scale) {
        transform().SetLocalScale(scale);
    }
    if (transform().Position() != position) {
        transform().SetPosition(position);
    }
}

Rect Canvas::LocalBounds() const
{
    // Widgets may lie outside their canvas's rectangle.
    const Rect rect = RectTransform::Of(object()).LocalRect();
    return Rect::FromMinMax(rect.Min() - ReferenceSize, rect.Max() + ReferenceSize);
}

void Canvas::Draw(DrawList& list) const
{
    for (const CanvasItem& item : CollectItems(*this)) {
        if (!item.style.clip) {
            DrawItem(item, list);
            continue;
        }
        for (const Rect& window : Windows(item, list.View())) {
            list.PushClip(window);
            DrawItem(item, list);
            list.PopClip();
        }
    }
}

}  // namespace engine
