/*
 * Moves a content rectangle about behind its parent's rectangle by setting its anchored position.
 * Drags and the wheel write that position directly; the late update measures the drag's velocity
 * and, once the drag is over, lets the content glide and pulls overdrawn edges back. All of them
 * pass through the clamping method, which works in the parent's space and leaves a locked axis
 * alone.
 */
#include "engine/ui/ScrollArea.h"

#include <cmath>

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

constexpr float UnitsPerNotch = 60.0F;
/// How much of a drag beyond an edge is followed.
constexpr float Overdraw = 0.3F;
/// Rates of decay, per second.
constexpr float Friction = 3.0F;
constexpr float SpringBack = 14.0F;
constexpr float RestingSpeed = 5.0F;
constexpr float RestingDistance = 0.5F;

}  // namespace

void ScrollArea::Describe(TypeBuilder<ScrollArea>& type)
{
    type.Base<Widget>()
        .Field("content", &ScrollArea::content)
        .Field("horizontal", &ScrollArea::horizontal)
        .Field("vertical", &ScrollArea::vertical);
}

Vec2 ScrollArea::Clamped(Vec2 position) const
{
    const Rect view = RectTransform::Of(*content->object().Parent()).LocalRect();
    const Vec2 size = content->Size();
    const Vec2 origin = Vec2(content->transform().LocalPosition()) - content->AnchoredPosition();
    const Vec2 corner = origin + position + content->LocalRect().Min();
    // The axes nest min and max in opposite order so that small content lands at the left and the
    // top. In a view from 0 to 100, content 300 long may have its corner from -200 to 0, while
    // content 60 long gets x = 0 and y = 40.
    const Vec2 allowed(std::min(std::max(corner.x, view.Max().x - size.x), view.x),
                       std::max(std::min(corner.y, view.y), view.Max().y - size.y));
    return position + (allowed - corner) * Freedom();
}

Vec2 ScrollArea::PointerInView(const PointerEvent& event) const
{
    return content->object().Parent()->transform().ToLocal(event.worldPosition);
}

void ScrollArea::OnBeginDrag(const PointerEvent& event)
{
    dragging = true;
    velocity = {};
    lastPosition = content->AnchoredPosition();
    grip = lastPosition - PointerInView(event);
}

void ScrollArea::OnDrag(const PointerEvent& event)
{
    // A locked axis keeps its present position. Beyond an edge, 100 units of pointer travel show
    // as 30.
    const Vec2 wanted = glm::mix(content->AnchoredPosition(), PointerInView(event) + grip, Freedom());
    content->SetAnchoredPosition(Lerp(Clamped(wanted), wanted, Overdraw));
}

void ScrollArea::OnEndDrag(const PointerEvent&)
{
    dragging = false;
}

void ScrollArea::OnScroll(const PointerEvent& event)
{
    const Vec2 notches = vertical ? -event.scroll : Vec2(event.scroll.y - event.scroll.x, 0.0F);
    velocity = {};
    content->SetAnchoredPosition(Clamped(content->AnchoredPosition() + notches * Freedom() * UnitsPerNotch));
}

void ScrollArea::OnDisabled()
{
    dragging = false;
    velocity = {};
    Widget::OnDisabled();
}

void ScrollArea::OnLateUpdate()
{
    const float delta = Time::UnscaledDelta();
    if (!content || delta <= 0.0F) {
        return;
    }
    Vec2 position = content->AnchoredPosition();
    if (dragging) {
        // The old velocity counts half as much each frame, so a pointer held still before release
        // leaves hardly any flick.
        velocity = Lerp(velocity, (position - std::exchange(lastPosition, position)) / delta, 0.5F);
        return;
    }
    velocity = glm::length(velocity) < RestingSpeed ? Vec2() : velocity * std::exp(-Friction * delta);
    position += velocity * delta;
    const Vec2 rest = Clamped(position);
    // Past an edge the glide is dropped so that it cannot work against the spring, which closes
    // about 21% of the gap in 1/60 s.
    if (glm::distance(rest, position) > RestingDistance) {
        velocity = {};
        position = Lerp(rest, position, std::exp(-SpringBack * delta));
    } else {
        position = rest;
    }
    content->SetAnchoredPosition(position);
}

}  // namespace engine
