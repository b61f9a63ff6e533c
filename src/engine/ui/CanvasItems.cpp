/*
 * Flattens the tree of a canvas into a list of items, each with the style that its surroundings
 * give it. CollectItems first gathers the style of the objects above the canvas, then Collect
 * walks down from it, parents before children. The style is passed by value, so what an object
 * adds reaches its own subtree but not its siblings.
 */
#include "engine/ui/CanvasItems.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr Color SwitchedOffShade{0.68F, 0.66F, 0.72F};

void Inherit(const Component& component, InheritedStyle& style)
{
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        style.tint.a *= group->Alpha();
        style.blocksRaycasts = style.blocksRaycasts && group->BlocksRaycasts();
    } else if (const auto* mask = dynamic_cast<const RectMask*>(&component)) {
        // A mask inside another can only narrow the clip, never widen it.
        style.clip = style.Clipped(mask->rectTransform().WorldRect());
    } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
        if (!control->Interactable()) {
            style.tint = style.tint * SwitchedOffShade;
        }
        if (control->DrawnScale() != 1.0F) {
            const Vec3 center(control->rectTransform().WorldRect().Center(), 0.0F);
            style.motion = glm::translate(style.motion, center);
            // Together the steps scale about the control's centre: with the centre at x = 100 and
            // a scale of 0.9, a point at 110 is drawn at 109.
            style.motion = glm::translate(glm::scale(style.motion, Vec3(control->DrawnScale())), -center);
        }
    }
}

void Inherit(const SceneObject& object, InheritedStyle& style)
{
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled()) {
            Inherit(*component, style);
        }
    }
}

/// A sorting group draws all the renderers below it as one item.
void Collect(const SceneObject& object, InheritedStyle style, bool inSortingGroup, std::vector<CanvasItem>& items)
{
    Inherit(object, style);
    // Alpha is only ever multiplied on the way down, so nothing further below could show either.
    if (style.tint.a <= 0.0F) {
        return;
    }
    bool hasFigure = false;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            items.push_back({graphic, nullptr, style});
        } else if (dynamic_cast<const Sortable*>(component.get()) != nullptr) {
            // A canvas is itself sortable; counted as a figure, it would become an item of its own
            // drawing.
            hasFigure = hasFigure || dynamic_cast<const Canvas*>(component.get()) == nullptr;
        }
    }
    // However many renderers an object has, it gives one item. Under an enabled sorting group no
    // further figures are added, since the group's item draws them, but graphics are still
    // collected.
    if (hasFigure && !inSortingGroup) {
        items.push_back({nullptr, &object, style});
        const auto* group = object.GetComponent<SortingGroup>();
        inSortingGroup = group != nullptr && group->IsEnabled();
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        if (child.IsActiveSelf() && child.GetComponent<Canvas>() == nullptr) {
            Collect(child, style, inSortingGroup, items);
        }
    }
}

}  // namespace

Rect InheritedStyle::Clipped(const Rect& worldRect) const
{
    if (!clip) {
        return worldRect;
    }
    const Vec2 min = glm::max(worldRect.Min(), clip->Min());
    // The outer max keeps the size from going negative: a span of 0 to 10 clipped to 20 to 30
    // becomes 20 to 20, which is empty.
    return Rect::FromMinMax(min, glm::max(min, glm::min(worldRect.Max(), clip->Max())));
}

std::vector<CanvasItem> CollectItems(const Canvas& canvas)
{
    InheritedStyle style;
    for (const SceneObject* above = canvas.object().Parent(); above != nullptr; above = above->Parent()) {
        const auto* outer = above->GetComponent<Canvas>();
        if (outer != nullptr && !outer->IsEnabled()) {
            return {};
        }
        Inherit(*above, style);
    }
    // Masks around a nested canvas do not cut it, while the tint and motion from above still
    // apply.
    style.clip.reset();

    std::vector<CanvasItem> items;
    Collect(canvas.object(), style, false, items);
    return items;
}

}  // namespace engine
