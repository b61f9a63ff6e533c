#include "core/shapes/CirclePacker.h"

#include <cmath>

#include "core/utilities/ListExtension.h"

namespace VEXO {
namespace {

/// Off the squared distance, so that circles that just touch come to rest.
constexpr float OverlapMargin = 0.01F;
constexpr float Pull = 0.1F;

void MoveTo(CirclePacker::Circle& circle, Vec2 center)
{
    if (std::isfinite(center.x) && std::isfinite(center.y)) {
        circle.center = center;
    }
}

void PushApart(CirclePacker::Circle& a, CirclePacker::Circle& b)
{
    const Vec2 offset = b.center - a.center;
    const float reach = a.radius + b.radius;
    if (glm::dot(offset, offset) < reach * reach - OverlapMargin) {
        const Vec2 push = Normalized(offset) * (reach - glm::length(offset)) * 0.5F;
        MoveTo(a, a.center - push);
        MoveTo(b, b.center + push);
    }
}

}  // namespace

std::vector<CirclePacker::Circle> CirclePacker::ComputeLData(const GameObjectExtension::ObjectList& objects)
{
    return ListExtension::ConvertList(objects, [](const Handle<SceneObject>& object) {
        const Transform& transform = object->transform();
        const Vec2 size = Vec2(GameObjectExtension::BoundsRender(*object).size) / Vec2(transform.WorldScale()) *
                          Vec2(transform.LocalScale());
        return Circle{Vec2(transform.LocalPosition()), 0.5F * std::max(size.x, size.y)};
    });
}

void CirclePacker::Separate(std::vector<Circle>& circles)
{
    for (Circle& circle : circles) {
        for (Circle& other : circles) {
            if (&circle != &other) {
                PushApart(circle, other);
            }
        }
    }
}

void CirclePacker::PullTowards(std::vector<Circle>& circles, Vec2 point, int iterationCount)
{
    for (Circle& circle : circles) {
        MoveTo(circle, LerpUnclamped(circle.center, point, Pull / static_cast<float>(iterationCount)));
    }
}

std::vector<Vec3> CirclePacker::Iterate(const GameObjectExtension::ObjectList& objects, int iterationCount) const
{
    std::vector<Circle> circles = ComputeLData(objects);
    Separate(circles);
    PullTowards(circles, m_Rct.Size() * 0.5F, iterationCount);
    return ListExtension::ConvertList(circles, [](const Circle& circle) { return Vec3(circle.center, 0.0F); });
}

}  // namespace VEXO
