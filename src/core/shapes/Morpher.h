// Turns one polyline into another on a line renderer, keeping its points evenly spaced.
#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"

namespace engine {
class LineRenderer;
}

namespace VEXO {

class Morpher {
public:
    explicit Morpher(Handle<LineRenderer> line) : m_LR(std::move(line)) {}

    bool IsMorphing() const { return m_IsMorphing; }

    /// Starts a morph, in place of any that is running. Both lists are resampled in place.
    void InitMorphe(std::vector<Vec3>& origin, std::vector<Vec3>& destination, std::function<void()> onEnd = {});
    /// One step, for the owner to call in every frame. Throws `ArgumentOutOfRangeError` without a destination point.
    void Morphe();
    /// Calls back, and leaves the line where it is.
    void Finish();
    /// Resamples the points in place, and gives a flat copy.
    std::vector<Vec3> CleanLPnt(std::vector<Vec3>& points) const;

    /// The least and the greatest spacing of points.
    float m_DstMin = 0.15F;
    float m_DstMax = 0.25F;
    /// Progress in a second.
    float m_Speed = 3.0F;

private:
    std::vector<Vec3> m_LOrigine;
    std::vector<Vec3> m_LDestination;
    Handle<LineRenderer> m_LR;
    bool m_IsMorphing = false;
    float m_TimeStamp = 0.0F;
    std::function<void()> m_OnMorphingEnd;
};

}  // namespace VEXO
