/*
 * Answers which collider lies under a point or along a ray, and tells trigger handlers about
 * overlapping boxes. The searches walk the two sets that colliders enter while enabled, and test
 * each handle before use. The pointer reaches flat colliders through Raycast and ListAreas, which
 * both apply TakesPresses. Overlaps are computed anew in each input phase and compared with the
 * previous set to tell enter, stay and exit apart.
 */
#include "engine/picking/Colliders.h"

#include <tuple>

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Raycaster.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

bool TakesPresses(const SceneObject& object)
{
    return object.layer != "Ignore Raycast" && EventSystem::ReceiverOf(const_cast<SceneObject*>(&object)) != nullptr;
}

/// The larger is in front.
std::tuple<int, float, int> PickRank(const Collider2D& collider)
{
    int depth = 0;
    for (const SceneObject* above = collider.object().Parent(); above != nullptr; above = above->Parent()) {
        ++depth;
    }
    // Tuples compare from left to right, so depth decides only when order and z are equal. The z
    // is negated because the lower one is in front: -1 beats -3.
    return {collider.pickOrder, -collider.transform().Position().z, depth};
}

std::optional<float> DistanceAlongRay(const Bounds& box, Vec3 origin, Vec3 direction, float maxDistance)
{
    // Narrows the stretch of the ray that lies inside the box, axis by axis. A box from 2 to 4
    // along the ray gives 2, or nothing if maxDistance is 1. Starting at 0 rules out boxes behind
    // the origin and gives 0 when the origin is inside.
    float enter = 0.0F;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Min()[axis] - origin[axis];
        const float high = box.Max()[axis] - origin[axis];
        if (direction[axis] != 0.0F) {
            // With a negative direction the high side is reached first, hence the min and max of
            // both quotients.
            enter = std::max(enter, std::min(low / direction[axis], high / direction[axis]));
            leave = std::min(leave, std::max(low / direction[axis], high / direction[axis]));
        } else if (low > 0.0F || high < 0.0F) {
            return std::nullopt;
        }
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

void Notify(const Handle<BoxCollider>& box, const Handle<BoxCollider>& other,
            void (ITriggerHandler::*method)(BoxCollider&))
{
    if (!box) {
        return;
    }
    for (ITriggerHandler* handler : box->object().GetComponents<ITriggerHandler>()) {
        // A handler may destroy either box, so both handles are tested again before each call.
        if (box && other) {
            Log::Guard([&] { (handler->*method)(*other); });
        }
    }
}

}  // namespace

Colliders::Colliders()
{
    GetEventSystem().AddRaycaster(EventSystem::Depth::World, this);
    Runtime::Current().On(FramePhase::Input).Add(this, &Colliders::ReportOverlaps);
}

SceneObject* Colliders::Raycast(Vec2 screenPoint)
{
    const Camera* camera = Camera::Main();
    // A main camera whose raycasting is switched off stops the picking; having no main camera does
    // not.
    if (camera != nullptr && Raycaster::IsSwitchedOff(camera->object())) {
        return nullptr;
    }
    const Collider2D* collider = Picking::At(ScreenToView(screenPoint), TakesPresses);
    return collider != nullptr ? &collider->object() : nullptr;
}

void Colliders::ListAreas(std::vector<Rect>& areas)
{
    for (const auto& collider : flat) {
        if (collider && TakesPresses(collider->object())) {
            const Bounds bounds = collider->WorldBounds();
            areas.push_back(ViewToScreen(Rect::FromMinMax(bounds.Min(), bounds.Max())));
        }
    }
}

void Colliders::ReportOverlaps()
{
    // Takes the last result away and leaves an empty set to fill.
    const auto before = std::exchange(overlaps, {});
    for (const auto& box : boxes) {
        // Walks ordered pairs, so an overlap is stored as (a, b) and as (b, a). Notify speaks only
        // to the first box's object, and this is how both sides hear of it.
        for (const auto& other : boxes) {
            if (box && other && &box->object() != &other->object() && (box->isTrigger || other->isTrigger) &&
                box->WorldBounds().Intersects(other->WorldBounds())) {
                overlaps.emplace(box, other);
            }
        }
    }
    // Handlers run only after the walk over the boxes is done, so enabling or disabling a box in
    // one cannot disturb that walk. Exits are reported before enters and stays.
    for (const auto& pair : before) {
        if (!overlaps.contains(pair)) {
            Notify(pair.first, pair.second, &ITriggerHandler::OnTriggerExit);
        }
    }
    for (const auto& pair : overlaps) {
        Notify(pair.first, pair.second,
               before.contains(pair) ? &ITriggerHandler::OnTriggerStay : &ITriggerHandler::OnTriggerEnter);
    }
}

Collider2D* Picking::At(Vec2 worldPoint, const Filter& filter)
{
    Collider2D* front = nullptr;
    for (const auto& collider : GetService<Colliders>().flat) {
        if (collider && collider->OverlapPoint(worldPoint) && (!filter || filter(collider->object())) &&
            (front == nullptr || PickRank(*collider) > PickRank(*front))) {
            front = collider;
        }
    }
    return front;
}

BoxCollider* Picking::Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter)
{
    BoxCollider* nearest = nullptr;
    for (const auto& box : GetService<Colliders>().boxes) {
        if (!box || (filter && !filter(box->object()))) {
            continue;
        }
        if (const auto distance = DistanceAlongRay(box->WorldBounds(), origin, direction, maxDistance)) {
            nearest = box;
            // Shortens the ray to the hit, so that farther boxes miss from now on: after a hit at
            // 5, a box entered at 8 fails because 8 > 5. At equal distance the later box replaces
            // the earlier.
            maxDistance = *distance;
        }
    }
    return nearest;
}

}  // namespace engine
