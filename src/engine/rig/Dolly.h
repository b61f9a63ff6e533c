// A track, and a cart on it for a camera to follow.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/objects/Component.h"

namespace engine {

/// A smooth curve through points in its object's space. A place on it counts points: 1.5 is between the second and
/// the third.
class DollyTrack final : public Component {
public:
    static void Describe(TypeBuilder<DollyTrack>& type);

    /// Brings a place onto the track: around a loop, or else to the nearer end.
    float Normalize(float place) const;
    /// In the world.
    Vec3 Evaluate(float place) const;

    std::vector<Vec3> points;
    bool looped = false;
};

/// Carries its object along a track while it is enabled.
class DollyCart final : public Component {
public:
    static void Describe(TypeBuilder<DollyCart>& type);

    float Position() const { return position; }
    void SetPosition(float place);

    Handle<DollyTrack> track;
    /// Points of the track in a second.
    float speed = 1.0F;

private:
    void OnUpdate() override;

    float position = 0.0F;
};

}  // namespace engine
