/*
 * Evaluates a smooth curve through a track's points and moves a cart along it. Each update the
 * cart adds its speed to its place, has the track normalize the result, and takes the world
 * position found there.
 */
#include "engine/rig/Dolly.h"

#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace engine {

void DollyTrack::Describe(TypeBuilder<DollyTrack>& type)
{
    type.Base<Component>().Field("points", &DollyTrack::points).Field("looped", &DollyTrack::looped);
}

float DollyTrack::Normalize(float place) const
{
    if (points.empty()) {
        return 0.0F;
    }
    const auto count = static_cast<float>(points.size());
    // With four points, place 4.5 becomes 0.5 on a loop but 3, the last point, on an open track.
    return looped ? Repeat(place, count) : std::clamp(place, 0.0F, count - 1.0F);
}

Vec3 DollyTrack::Evaluate(float place) const
{
    if (points.empty()) {
        return transform().Position();
    }
    place = Normalize(place);
    const int count = static_cast<int>(points.size());
    const int first = FloorToInt(place);
    const auto point = [&](int step) {
        // Adding `count` keeps the remainder from going negative: step -1 from point 0 of 4 gives
        // 3. An open track repeats its end points instead.
        return points[looped ? (first + step + count) % count : std::clamp(first + step, 0, count - 1)];
    };

    // A Catmull-Rom segment, as a Bézier curve.
    constexpr float HandleShare = 1.0F / 6.0F;
    // Neighbouring segments derive their handles at a shared point from the same two points around
    // it, so the curve passes through without a kink.
    const Vec3 leaving = point(0) + (point(1) - point(-1)) * HandleShare;
    const Vec3 arriving = point(1) - (point(2) - point(0)) * HandleShare;
    const float gone = place - static_cast<float>(first);
    const float left = 1.0F - gone;
    return transform().ToWorld(left * left * (left * point(0) + 3.0F * gone * leaving) +
                               gone * gone * (3.0F * left * arriving + gone * point(1)));
}

void DollyCart::Describe(TypeBuilder<DollyCart>& type)
{
    type.Base<Component>()
        .Field("track", &DollyCart::track)
        .Field("speed", &DollyCart::speed)
        .Field("position", &DollyCart::position);
}

void DollyCart::SetPosition(float place)
{
    position = place;
    if (track) {
        // The normalized place is stored, so a cart on an open track waits at the end rather than
        // counting on past it.
        position = track->Normalize(place);
        transform().SetPosition(track->Evaluate(position));
    }
}

void DollyCart::OnUpdate()
{
    SetPosition(position + speed * Time::Delta());
}

}  // namespace engine
