/*
 * Places a rectangle in its parent by anchors, pivot, size and margins, on top of an ordinary
 * transform. Setters go through `Edit`, which first catches up with the tree, then makes the
 * change and lets `Place` compute the result and pass it down to the children. Since the transform
 * and the tree can also be changed from elsewhere, reads call `FollowTree` first. Changes mark the
 * topmost layout concerned, and `ForceLayout` later runs it for both axes.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/Errors.h"
#include "engine/base/Finally.h"
#include "engine/graphics/DrawList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Layouts.h"

namespace engine {
namespace {

/// The anchors of each `Anchor`, as the rectangle between them.
constexpr Rect AnchorSpans[] = {
    {0, 1, 0, 0}, {0.5F, 1, 0, 0}, {1, 1, 0, 0}, {0, 0.5F, 0, 0}, {0.5F, 0.5F, 0, 0}, {1, 0.5F, 0, 0},
    {0, 0, 0, 0}, {0.5F, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 1, 0},    {0, 0.5F, 1, 0},    {0, 0, 1, 0},
    {0, 0, 0, 1}, {0.5F, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1},
};

bool HasLayout(const SceneObject* object)
{
    return object != nullptr && object->GetComponent<ILayoutController>() != nullptr;
}

}  // namespace

Rect AnchorSpan(Anchor anchor)
{
    const auto index = static_cast<std::size_t>(anchor);
    // A negative value turns into a huge index in the cast, so this one test covers both ends.
    if (index >= std::size(AnchorSpans)) {
        throw FormatError("there is no such anchor");
    }
    return AnchorSpans[index];
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    // Values set through reflection go through `Edit` too, so a change to an object in the tree
    // places it again.
    const auto field = [&type]<class V>(const char* name, V RectTransform::* member) {
        type.Field(
            name, [member](RectTransform& self) { return self.*member; },
            [member](RectTransform& self, V value) { self.Edit([&] { self.*member = value; }); });
    };
    type.Base<Component>();
    field("anchorMin", &RectTransform::anchorMin);
    field("anchorMax", &RectTransform::anchorMax);
    field("pivot", &RectTransform::pivot);
    field("size", &RectTransform::sizeDelta);
    field("margins", &RectTransform::margins);
    type.Field("origin", &RectTransform::origin)
        .Property("anchor", &RectTransform::NearestAnchor, &RectTransform::SetAnchor)
        .Property(
            "position", [](RectTransform& self) { return self.inTree ? self.AnchoredPosition() : -self.origin; },
            [](RectTransform& self, Vec2 position) {
                // Before the first placing, the position is kept as a negative origin. A position
                // of 10 is stored as -10; if the real origin is 50, `Place` moves the transform by
                // 60, which is 10 from that origin.
                if (self.inTree) {
                    self.SetAnchoredPosition(position);
                } else {
                    self.origin = -position;  // The first placing moves the transform by as much.
                }
            });
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    auto added = std::make_unique<RectTransform>();
    added->SetAnchor(Anchor::Stretch);
    return static_cast<RectTransform&>(object.AddComponent(std::move(added)));
}

template <class Change>
void RectTransform::Edit(Change change)
{
    if (!inTree) {
        change();
        return;
    }
    // `Place` moves the transform by the difference between the old and new origin, so the old one
    // must be up to date before anything changes.
    FollowTree();
    change();
    Place();
}

void RectTransform::SetAnchor(Anchor anchor)
{
    const Rect span = AnchorSpan(anchor);
    Edit([&] {
        anchorMin = span.Min();
        anchorMax = span.Max();
        pivot = span.Center();
        // A stretched axis loses its size delta and so fills the room; an axis whose anchors
        // coincide is multiplied by 1 and keeps its length.
        sizeDelta *= 1.0F - span.Size();
    });
}

Anchor RectTransform::NearestAnchor() const
{
    // The anchors need not match a preset: the smallest sum of both corner distances wins, and the
    // earlier entry on a tie.
    const auto* nearest = std::ranges::min_element(AnchorSpans, {}, [this](const Rect& span) {
        return glm::distance(span.Min(), anchorMin) + glm::distance(span.Max(), anchorMax);
    });
    return static_cast<Anchor>(nearest - AnchorSpans);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    // Setting equal values would still place the rectangle and mark its layout, so that is
    // skipped; layouts set the same anchors on every run.
    if (min != anchorMin || max != anchorMax) {
        Edit([&] {
            anchorMin = min;
            anchorMax = max;
        });
    }
}

void RectTransform::SetPivot(Vec2 value)
{
    Edit([&] { pivot = value; });
}

void RectTransform::SetMargins(Margins value)
{
    Edit([&] { margins = value; });
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    if (value != sizeDelta) {
        Edit([&] { sizeDelta = value; });
    }
}

Vec2 RectTransform::AnchoredPosition() const
{
    FollowTree();
    return Vec2(transform().LocalPosition()) - origin;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    FollowTree();
    // Recorded as our own move, so that `FollowTree` does not take it for a position that a caller
    // chose while changing the parent.
    knownPosition = origin + position;
    if (knownPosition != Vec2(transform().LocalPosition())) {
        transform().SetLocalPosition(Vec3(knownPosition, transform().LocalPosition().z));
    }
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // The size comes first because the position is computed from it. With offsets 10 and -20, full
    // stretch and pivot 0.5 in a parent 200 wide, the delta is -30 and the position -5, so the
    // rectangle runs from 10 to 180.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec2 RectTransform::Size() const
{
    return LocalRect().Size();
}

void RectTransform::SetSize(Axis axis, float length)
{
    Vec2 value = sizeDelta;
    // Takes off what the anchors already contribute: for a length of 50 in a room of 200, full
    // stretch needs a delta of -150, and coinciding anchors need 50.
    value[axis] = length - Room().Size()[axis] * (anchorMax - anchorMin)[axis];
    SetSizeDelta(value);
}

Rect RectTransform::LocalRect() const
{
    FollowTree();
    return rect;
}

Rect RectTransform::WorldRect() const
{
    const Rect local = LocalRect();
    return TransformRect(transform().LocalToWorld(), local);
}

bool RectTransform::Contains(Vec3 worldPoint) const
{
    // The world test rules out a rectangle that is scaled to nothing, for which every point is the local origin.
    return WorldRect().Contains(worldPoint) && rect.Contains(transform().ToLocal(worldPoint));
}

RectTransform* RectTransform::ParentRect() const
{
    const SceneObject* parent = object().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::Room() const
{
    const RectTransform* parent = ParentRect();
    return margins.Shrink(parent != nullptr ? parent->LocalRect() : Rect{});
}

void RectTransform::OnAllLoaded()
{
    FollowTree();
}

void RectTransform::OnEnabled()
{
    // The flag keeps a rectangle from being listed twice when it is disabled and enabled between
    // two updates.
    if (!std::exchange(watched, true)) {
        GetService<Layouts>().rects.emplace_back(this);
    }
    FollowTree();
    MarkLayoutDirty();
}

void RectTransform::OnDisabled()
{
    // The layout around it has to close the gap that this object leaves.
    MarkLayoutDirty();
}

void RectTransform::FollowTree() const
{
    // Const because getters call it: it brings cached state up to date with the tree. A first call
    // or a new parent places the rectangle anew; otherwise it takes over the transform's position
    // and checks the order among the siblings.
    auto& self = const_cast<RectTransform&>(*this);
    SceneObject* parent = object().Parent();
    const Vec2 position = transform().LocalPosition();
    if (!inTree || knownParent.Id() != (parent != nullptr ? parent->InstanceId() : 0)) {
        // The former parent's layout has lost a child and must run again as well.
        if (auto* oldParent = knownParent ? knownParent->GetComponent<RectTransform>() : nullptr) {
            oldParent->MarkLayoutDirty();
        }
        // Moved to another parent and given a new local position: that is where the caller wants it.
        const bool keepLocalPosition = inTree && position != knownPosition;
        self.inTree = true;
        self.knownParent = parent;
        self.Place(keepLocalPosition);
        return;
    }
    self.knownPosition = position;
    // Looks just at the slot where the object was last seen. The full search for its index runs
    // when something else is there.
    if (parent != nullptr && (knownIndex >= parent->ChildCount() || &parent->Child(knownIndex) != &object())) {
        self.knownIndex = std::max(object().SiblingIndex(), 0);
        self.MarkLayoutDirty();
    }
}

void RectTransform::Place(bool keepLocalPosition)
{
    const Rect room = Room();
    // The origin is the point between the anchors at the pivot's share: in a room from 0 to 200
    // with anchors 0 and 1 and pivot 0.5 it is 100.
    const Vec2 newOrigin = room.Min() + room.Size() * glm::mix(anchorMin, anchorMax, pivot);
    // Moving by the difference keeps the anchored position as the parent changes. If the local
    // position is kept instead, the anchored position is what changes.
    if (newOrigin != origin && !keepLocalPosition) {
        transform().SetLocalPosition(transform().LocalPosition() + Vec3(newOrigin - origin, 0.0F));
    }
    origin = newOrigin;
    knownPosition = transform().LocalPosition();
    MarkLayoutDirty();

    const Vec2 size = room.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect placed{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The children depend on this rectangle but not on where it lies in its parent, so an equal
    // one ends the recursion here.
    if (std::exchange(rect, placed) == placed) {
        return;
    }
    for (int index = 0; index < object().ChildCount(); ++index) {
        if (auto* child = object().Child(index).GetComponent<RectTransform>()) {
            // `Place` overwrites the known position. A child that was just moved here has to be
            // followed first, or a local position chosen for it would be lost.
            child->FollowTree();
            child->Place();
        }
    }
}

void RectTransform::MarkLayoutDirty()
{
    Layouts& layouts = GetService<Layouts>();
    if (layouts.running) {
        return;
    }
    const SceneObject* top = &object();
    // Climbs through an unbroken chain of parents with layouts, because a changed child can alter
    // the preferred size of each of them. The climb starts here even if this object has no layout
    // itself; if its parent has none either, nothing is marked.
    while (HasLayout(top->Parent())) {
        top = top->Parent();
    }
    if (auto* topRect = HasLayout(top) ? top->GetComponent<RectTransform>() : nullptr) {
        layouts.dirty.emplace(topRect);
    }
}

void RectTransform::ForceLayout()
{
    bool& running = GetService<Layouts>().running;
    // Puts back the earlier value rather than false, so a call made from within a running layout
    // does not end the outer run's protection against marks.
    const Finally restore([&running, wasRunning = std::exchange(running, true)] { running = wasRunning; });
    // The whole subtree gets its widths before any height is computed, as wrapped content and
    // flexible grids need.
    RunLayouts(Horizontal);
    RunLayouts(Vertical);
}

void RectTransform::RunLayouts(Axis axis)
{
    // The object's own size is settled before its children are placed in it.
    auto controllers = object().GetComponents<ILayoutController>();
    std::ranges::stable_partition(controllers, [](auto* each) { return dynamic_cast<LayoutGroup*>(each) == nullptr; });
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<Component*>(controller)->IsEnabled()) {
            controller->Arrange(axis);
        }
    }
    // Children run after their parent, which has by then given them their lengths on this axis.
    for (const SceneObject* child : object().Children()) {
        if (auto* childRect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr) {
            childRect->RunLayouts(axis);
        }
    }
}

Value Codec<Margins>::Encode(const Margins& margins)
{
    return engine::Encode(std::vector{margins.left, margins.top, margins.right, margins.bottom});
}

void Codec<Margins>::Decode(const Value& value, Margins& margins, const Reader& reader)
{
    const auto lengths = value.If<Value::List>() != nullptr ? DecodeAs<std::vector<float>>(value, reader)
                                                            : std::vector{DecodeAs<float>(value, reader)};
    const std::size_t count = lengths.size();
    // This also refuses an empty list, for which the remainders below would divide by zero.
    if (count != 1 && count != 2 && count != 4) {
        throw FormatError("margins are one, two or four numbers");
    }
    // The remainder repeats short lists: a single 5 applies to all four sides, while 10 and 4 give
    // left and right 10, top and bottom 4.
    margins = {lengths[0], lengths[1 % count], lengths[2 % count], lengths[3 % count]};
}

}  // namespace engine
