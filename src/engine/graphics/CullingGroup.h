#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Shapes.h"

namespace engine {

struct BoundingSphere {
    Vec3 center;
    float radius = 0.0F;
};

/// Watches which of its spheres the main camera sees, for as long as it exists.
class CullingGroup final : public Object {
public:
    explicit CullingGroup(std::vector<BoundingSphere> spheres);
    CullingGroup(const CullingGroup&) = delete;

    /// As of the last culling phase, or of the group's making.
    bool IsVisible(int index) const { return visible.at(index); }

    /// With the sphere's index and whether it is now visible.
    Event<int, bool> stateChanged;

private:
    friend class Stage;

    void Update(Rect view);

    std::vector<BoundingSphere> spheres;
    std::vector<bool> visible;
};

}  // namespace engine
