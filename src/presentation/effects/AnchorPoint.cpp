/*
 * Computes the geometry of one rounded corner from the edges to its two neighbours: the arc's
 * centre, radius, touching points and sweep. The neighbours' tangents are read along the way, so
 * their arcs limit this one, and a corner without both neighbours falls back to plain values.
 */
#include "presentation/effects/AnchorPoint.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {
namespace {

/// Keeps the room of a straight corner finite.
constexpr float LeastCosine = 1e-6F;

float AngleBetween(Vec2 a, Vec2 b)
{
    // Rounding can push the dot product of two unit vectors just past 1, where `acos` would give
    // NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.0F, 1.0F)));
}

Vec2 Project(Vec2 vector, Vec2 onto)
{
    return Normalized(onto) * glm::dot(vector, Normalized(onto));
}

}  // namespace

Vec2 Utils::NormalL(Vec2 direction)
{
    return Normalized(Vec2(-direction.y, direction.x));
}

Vec2 Utils::NormalR(Vec2 direction)
{
    return -NormalL(direction);
}

void AnchorPoint::Describe(TypeBuilder<AnchorPoint>& type)
{
    type.Field("Position", &AnchorPoint::Position)
        .Field("PointType", &AnchorPoint::PointType)
        .Field("SmoothStrength", &AnchorPoint::SmoothStrength)
        .Field("Name", &AnchorPoint::Name)
        .Field("MaxStrength", &AnchorPoint::MaxStrength);
}

void AnchorPoint::RecalculateCornerValues()
{
    const auto previous = PreviousPoint.lock();
    const auto next = NextPoint.lock();
    if (!previous || !next) {
        ResetValues();
        return;
    }
    const Vec2 back = previous->Position - Position;
    const Vec2 ahead = next->Position - Position;
    VhN = Normalized(Normalized(back) + Normalized(ahead));
    Normal = -VhN;
    // True where the line turns right. With `back` (-2, 0) and `ahead` (0, -2), the normal points
    // up and right, the right-hand normal of `ahead - back` points down and left, and their
    // product is -1.
    IsConvex = glm::dot(Normal, Utils::NormalR(ahead - back)) < 0.0F;
    StartVector = Utils::NormalL(IsConvex ? ahead : back);
    CornerAngle = AngleBetween(back, ahead);
    ArcAngle = AngleBetween(Utils::NormalR(back), Utils::NormalL(ahead));

    const float halfAngle = glm::radians(CornerAngle) * 0.5F;
    const float room = std::min(glm::length(back) - glm::length(previous->RightTangent),
                                glm::length(ahead) - glm::length(next->LeftTangent));
    // A centre at distance s touches the edges s * cos(halfAngle) from the corner, so the room is
    // divided by that cosine. At a right angle with room 2 the limit is about 2.83. Overlapping
    // neighbours give negative room, which counts as 0 and also keeps the clamp's bounds in order.
    const float limit = std::max(room, 0.0F) / std::max(std::cos(halfAngle), LeastCosine);
    SmoothStrength = MaxStrength ? limit : std::clamp(SmoothStrength, 0.0F, limit);

    Radius = std::sin(halfAngle) * SmoothStrength;
    Vh = VhN * SmoothStrength;
    LeftTangent = Project(Vh, back);
    RightTangent = Project(Vh, ahead);
}

void AnchorPoint::ResetValues()
{
    PointType = PointType::None;
    SmoothStrength = Radius = DefaultStrength;
    VhN = Vh = LeftTangent = RightTangent = StartVector = Normal = Vec2();
    CornerAngle = ArcAngle = 0.0F;
}

}  // namespace VEXO::Castellune
