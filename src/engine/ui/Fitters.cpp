/*
 * Sizes an object's own rectangle from what its content prefers, from the proportions of its
 * parent, or from the safe part of the screen. The first two run inside a layout pass, one axis
 * per call of `Arrange`; the last sets its anchors again on late updates.
 */
#include "engine/ui/Fitters.h"

#include "engine/graphics/Screen.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type)
{
    type.Base<Widget>().Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);
}

std::optional<float> SizeFitter::FittedSize(Axis axis) const
{
    const auto* source = GetComponent<ILayoutSource>();
    return source != nullptr && (axis == Horizontal ? width : height) ? source->PreferredSize(axis) : std::nullopt;
}

void SizeFitter::Arrange(Axis axis)
{
    if (const auto length = FittedSize(axis)) {
        rectTransform().SetSize(axis, *length);
    }
}

void AspectFitter::Describe(TypeBuilder<AspectFitter>& type)
{
    type.Base<Widget>().Field("mode", &AspectFitter::mode).Field("ratio", &AspectFitter::ratio);
}

void AspectFitter::Arrange(Axis axis)
{
    const RectTransform* parent = rectTransform().ParentRect();
    if (mode == AspectMode::None || parent == nullptr || ratio <= 0.0F) {
        return;
    }
    const Vec2 room = parent->Size();
    // Both candidates are heights. In a 400 by 100 parent with ratio 2 they are 200 and 100:
    // fitting gives 200 by 100, covering 400 by 200.
    const auto [fitting, covering] = std::minmax({room.x / ratio, room.y});
    const float height = mode == AspectMode::FitInParent ? fitting : covering;
    rectTransform().SetSize(axis, axis == Horizontal ? height * ratio : height);
}

void SafeAreaFitter::Describe(TypeBuilder<SafeAreaFitter>& type)
{
    type.Base<Widget>();
}

void SafeAreaFitter::OnEnabled()
{
    Widget::OnEnabled();
    // With zero offsets the rectangle is exactly the span between its anchors, so the update below
    // needs to set nothing but those.
    rectTransform().SetOffsets({}, {});
    OnLateUpdate();
}

void SafeAreaFitter::OnLateUpdate()
{
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::Size();
    rectTransform().SetAnchors(safe.Min() / screen, safe.Max() / screen);
}

}  // namespace engine
