#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Lets drags and the wheel move a larger child about. A flick carries on, and an overdrawn edge springs back.
class ScrollArea final : public Widget, public IDragHandler, public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollArea>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// Seen through its parent's rectangle. When smaller than that, it rests at the top left.
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

private:
    void OnDisabled() override;
    void OnLateUpdate() override;

    /// The nearest anchored position of the content that leaves no gap at an edge.
    Vec2 Clamped(Vec2 position) const;
    Vec2 Freedom() const { return {horizontal ? 1.0F : 0.0F, vertical ? 1.0F : 0.0F}; }
    Vec2 PointerInView(const PointerEvent& event) const;

    bool dragging = false;
    /// From the pointer to the content, while dragging.
    Vec2 grip;
    Vec2 lastPosition;
    Vec2 velocity;
};

}  // namespace engine
