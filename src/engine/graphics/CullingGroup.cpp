/*
 * Tests each watched sphere against a view in x and y, and raises an event for each one whose
 * visibility has changed.
 */
#include "engine/graphics/CullingGroup.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Stage.h"
#include "engine/runtime/Runtime.h"

namespace engine {

CullingGroup::CullingGroup(std::vector<BoundingSphere> watched) : spheres(std::move(watched)), visible(spheres.size())
{
    GetService<Stage>().cullingGroups.emplace_back(this);
    Update(Camera::MainView());
}

void CullingGroup::Update(Rect view)
{
    // A handler may release the group.
    const Handle<CullingGroup> self = this;
    for (int index = 0; self && index < std::ssize(spheres); ++index) {
        const Vec2 center = spheres[index].center;
        // The distance is to the nearest point of the view, so touching counts: 2 units outside
        // with radius 2 is in view.
        const bool isInView =
            glm::distance(center, glm::clamp(center, view.Min(), view.Max())) <= spheres[index].radius;
        if (isInView != visible[index]) {
            // Stored before raising, so that a handler asking `IsVisible` gets the new state.
            visible[index] = isInView;
            stateChanged.Raise(index, isInView);
        }
    }
}

}  // namespace engine
