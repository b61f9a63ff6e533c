// Spreads objects within a rectangle by treating each as a circle.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objects/GameObjectExtension.h"

namespace VEXO {

class CirclePacker {
public:
    /// In the space of the object's parent.
    struct Circle {
        Vec2 center;
        float radius;
    };

    explicit CirclePacker(Rect host) : m_Rct(host) {}

    static std::vector<Circle> ComputeLData(const GameObjectExtension::ObjectList& objects);
    /// The two halves of a pass. Neither moves a circle to a place that is not finite.
    static void Separate(std::vector<Circle>& circles);
    static void PullTowards(std::vector<Circle>& circles, Vec2 point, int iterationCount);

    /// One pass, which pushes overlapping circles apart and pulls all a little towards the middle; the less, the higher
    /// the count, which must be positive. The caller gives the objects these local positions and calls again.
    std::vector<Vec3> Iterate(const GameObjectExtension::ObjectList& objects, int iterationCount) const;

    /// For the caller to count its passes in.
    std::int64_t Iterations = 0;
    /// Only its size counts.
    Rect m_Rct;
};

}  // namespace VEXO
