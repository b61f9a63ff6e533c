#pragma once

#include <set>
#include <utility>

#include "engine/input/EventSystem.h"
#include "engine/picking/Collider.h"

namespace engine {

/// The service that knows the enabled colliders. It offers them to the pointer and reports the triggers' overlaps.
class Colliders final : public Object, public IRaycaster {
public:
    Colliders();

    SceneObject* Raycast(Vec2 screenPoint) override;
    void ListAreas(std::vector<Rect>& areas) override;

    std::set<Handle<Collider2D>> flat;
    std::set<Handle<BoxCollider>> boxes;

private:
    void ReportOverlaps();

    std::set<std::pair<Handle<BoxCollider>, Handle<BoxCollider>>> overlaps;
};

}  // namespace engine
