#include "engine/ui/CanvasItems.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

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
        style.clip = style.Clipped(mask->rectTransform().WorldRect());
    } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
        if (!control->Interactable()) {
            style.tint = style.tint * SwitchedOffShade;
        }
        if (control->DrawnScale() != 1.0F) {
            const Vec3 center(control->rectTransform().WorldRect().Center(), 0.0F);
            style.motion = glm::translate(style.motion, center);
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

void Collect(const SceneObject& object, InheritedStyle style, std::vector<CanvasItem>& items)
{
    Inherit(object, style);
    if (style.tint.a <= 0.0F) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            items.push_back({graphic, nullptr, style});
        } else if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
            if (!renderer->DrawsDescendants()) {
                items.push_back({nullptr, renderer, style});
            }
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        if (child.IsActiveSelf() && child.GetComponent<Canvas>() == nullptr) {
            Collect(child, style, items);
        }
    }
}

/// The limbs of a figure rely on their sorting orders rather than on the tree.
void SortNeighbouringRenderers(std::vector<CanvasItem>& items)
{
    const auto isRenderer = [](const CanvasItem& item) { return item.renderer != nullptr; };
    for (auto end = items.begin(); end != items.end();) {
        const auto first = std::find_if(end, items.end(), isRenderer);
        end = std::find_if_not(first, items.end(), isRenderer);
        std::sort(first, end, [](const auto& a, const auto& b) { return DrawsBefore(*a.renderer, *b.renderer); });
    }
}

}  // namespace

Rect InheritedStyle::Clipped(const Rect& worldRect) const
{
    if (!clip) {
        return worldRect;
    }
    const Vec2 min = glm::max(worldRect.Min(), clip->Min());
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
    style.clip.reset();

    std::vector<CanvasItem> items;
    Collect(canvas.object(), style, items);
    SortNeighbouringRenderers(items);
    return items;
}

}  // namespace engine
