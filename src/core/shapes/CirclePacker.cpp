#include "core/shapes/CirclePacker.h"

#include "core/utilities/ListExtension.h"

namespace VEXO {
namespace {

/// Off the squared distance, so that circles that just touch come to rest.
constexpr float OverlapMargin = 0.01F;
constexpr float Pull = 0.1F;

void Separate(CirclePacker::Circle& a, CirclePacker::Circle& b)
{
    const Vec2 offset = b.center - a.center;
    const float reach = a.radius + b.radius;
    if (glm::dot(offset, offset) < reach * reach - OverlapMargin) {
        const Vec2 push = Normalized(offset) * (reach - glm::length(offset)) * 0.5F;
        a.center -= push;
        b.center += push;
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

std::vector<Vec3> CirclePacker::Iterate(const GameObjectExtension::ObjectList& objects, int iterationCount) const
{
    std::vector<Circle> circles = ComputeLData(objects);
    for (Circle& circle : circles) {
        for (Circle& other : circles) {
            if (&circle != &other) {
                Separate(circle, other);
            }
        }
    }
    const Vec2 middle = m_Rct.Size() * 0.5F;
    const float pull = Pull / static_cast<float>(iterationCount);
    return ListExtension::ConvertList(
        circles, [&](const Circle& circle) { return Vec3(LerpUnclamped(circle.center, middle, pull), 0.0F); });
}

}  // namespace VEXO
