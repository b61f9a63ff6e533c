// One corner of a `Line`.
#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {

enum class PointType { None, RoundedCorner };
constexpr std::string_view EnumNames(PointType)
{
    return "None RoundedCorner";
}

namespace Utils {

/// Unit vectors at a right angle to `direction`, on its left and on its right; zero when it has none.
Vec2 NormalL(Vec2 direction);
Vec2 NormalR(Vec2 direction);

}  // namespace Utils

struct AnchorPoint {
    static constexpr float DefaultStrength = 0.5F;

    static void Describe(TypeBuilder<AnchorPoint>& type);

    /// Fits the arc into the room that the neighbours' arcs leave, so the order of the calls matters.
    void RecalculateCornerValues();
    /// Makes it a plain corner.
    void ResetValues();
    Vec2 Center() const { return Position + Vh; }

    Vec2 Position;
    Castellune::PointType PointType = PointType::None;
    /// The distance from the corner to the centre of its arc.
    float SmoothStrength = DefaultStrength;
    std::string Name;
    /// Whether the arc is to be as wide as the corner allows.
    bool MaxStrength = false;
    std::weak_ptr<AnchorPoint> PreviousPoint;
    std::weak_ptr<AnchorPoint> NextPoint;

    /// All that follows is computed. Angles are in degrees.
    float Radius = 0.0F;
    /// The unit bisector, pointing into the angle, and the way along it to the centre.
    Vec2 VhN;
    Vec2 Vh;
    /// Points out of the angle.
    Vec2 Normal;
    float CornerAngle = 0.0F;
    float ArcAngle = 0.0F;
    /// From the corner to where the arc touches the edge before it, and the edge after it.
    Vec2 LeftTangent;
    Vec2 RightTangent;
    Vec2 StartVector;
    bool IsConvex = false;
};

}  // namespace VEXO::Castellune
