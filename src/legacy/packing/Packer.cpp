/*
 * Lays out objects as circles under a temporary group placed at the middle of the canvas.
 * `InitPacking` gathers them at their start positions, `ComputeLocalPos` moves the circles,
 * `FitScale` and `ReCenter` adjust the result, and `EndPacking` hands the objects to the group's
 * parent. The order matters, as each step builds on the positions and scale left by the ones
 * before. `PackerMnh` copies its settings into a `Packer` and lets that do the work.
 */
#include "legacy/packing/Packer.h"

#include <cmath>

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/scenes/Scene.h"

using namespace engine;
using VEXO::CirclePacker;
using VEXO::GameObjectExtension::BoundsCollider;
using VEXO::GameObjectExtension::BoundsRender;

void Packer::SetCanevas(BoxCollider& canvas)
{
    m_Canevas = &canvas;
    m_CSize = canvas.size;
}

void Packer::Pack(const Objects& objects, const StartPositions& startPositions)
{
    m_DPos = startPositions;
    Pack_LL(objects);
}

void Packer::Pack_LL(const Objects& objects) const
{
    Objects living = objects;
    // The steps below dereference every object, and `InitPacking` needs a first one, so null
    // entries go before the check for an empty list.
    std::erase(living, nullptr);
    if (living.empty()) {
        return;
    }
    SceneObject& group = InitPacking(living);
    ComputeLocalPos(living);
    if (m_FitScale) {
        FitScale(group);
    }
    if (m_Recenter) {
        ReCenter(group);
    }
    EndPacking(group);
}

SceneObject& Packer::InitPacking(const Objects& objects) const
{
    const SceneObject& first = *objects.front();
    SceneObject& group =
        SceneObject::Create("Pack", first.Parent() != nullptr ? first.Parent() : &Handle(first.GetScene())->Top());
    if (m_Canevas) {
        group.transform().SetPosition(BoundsCollider(m_Canevas->object(), false).center);
    }
    const Vec2 reach = CanvasSize() * 0.5F;
    for (const auto& object : objects) {
        object->SetParent(&group);
        // Reaches half the canvas to either side of the middle: 4 by 2 scatters x over -2 to 2 and
        // y over -1 to 1.
        const Vec2 scattered{GetRandom().Range(-reach.x, reach.x), GetRandom().Range(-reach.y, reach.y)};
        const auto given = m_DPos.find(object);
        object->transform().SetLocalPosition({given != m_DPos.end() ? Vec2(given->second) : scattered, m_ZPos});
    }
    return group;
}

void Packer::ComputeLocalPos(const Objects& objects) const
{
    // Circle and object share an index throughout. The passes work on the circles alone, and the
    // objects are moved once at the end.
    std::vector<CirclePacker::Circle> circles = CirclePacker::ComputeLData(objects);
    for (auto& circle : circles) {
        circle.radius *= m_SclCol;
    }
    for (int pass = 0; pass < m_IterationNbr; ++pass) {
        Iterate(circles, pass);
    }
    for (std::size_t index = 0; index < objects.size(); ++index) {
        objects[index]->transform().SetLocalPosition({circles[index].center, m_ZPos});
    }
}

void Packer::Iterate(std::vector<CirclePacker::Circle>& circles, int pass) const
{
    CirclePacker::Separate(circles);
    if (pass > 0) {
        // The canvas's corner as seen from its middle. Centring takes that offset out again.
        CirclePacker::PullTowards(circles, Vec2(m_CSize) * 0.5F, pass);
    }
}

void Packer::FitScale(SceneObject& group) const
{
    const Vec2 ratio = CanvasSize() / Vec2(BoundsRender(group).size);
    // The smaller ratio makes both sides fit: content of 8 by 1 in a canvas of 4 by 2 gives 0.5
    // and 2, so 0.5. Content without any extent yields no finite scale, and the group keeps the
    // one it has.
    const float scale = std::min(ratio.x, ratio.y);
    if (std::isfinite(scale) && (scale < 1.0F ? m_AllowReduce : m_AllowFill)) {
        group.transform().SetLocalScale(Vec3(scale));
    }
}

void Packer::ReCenter(SceneObject& group)
{
    // Dividing by the scale turns a world distance into the children's local units. With the group
    // at 0, the content's middle at 3 and a scale of 0.5, they move by -6 locally, which is -3 in
    // the world.
    const Vec2 offset =
        Vec2(group.transform().Position() - BoundsRender(group).center) / Vec2(group.transform().WorldScale());
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        return;
    }
    for (const SceneObject* object : group.Children()) {
        object->transform().SetLocalPosition(object->transform().LocalPosition() + Vec3(offset, 0.0F));
    }
}

void Packer::EndPacking(SceneObject& group) const
{
    for (SceneObject* object : group.Children()) {
        object->SetParent(group.Parent());
        // The earlier z counted from the group, so it is set again in the space of the new parent.
        object->transform().SetLocalPosition({Vec2(object->transform().LocalPosition()), m_ZPos});
    }
    DestroyNow(&group);
}

Vec2 Packer::CanvasSize() const
{
    return m_Canevas ? Vec2(BoundsCollider(m_Canevas->object(), false).size) : Vec2(1.0F);
}

void PackerMnh::Describe(TypeBuilder<PackerMnh>& type)
{
    type.Base<Component>()
        .Field("m_BxCld", &PackerMnh::m_BxCld)
        .Field("m_AllowReduce", &PackerMnh::m_AllowReduce)
        .Field("m_AllowFill", &PackerMnh::m_AllowFill)
        .Field("m_Recenter", &PackerMnh::m_Recenter)
        .Field("m_FitScale", &PackerMnh::m_FitScale)
        .Field("m_IterationNbr", &PackerMnh::m_IterationNbr)
        .Field("m_Zpos", &PackerMnh::m_Zpos)
        .Field("m_SclCol", &PackerMnh::m_SclCol);
}

void PackerMnh::Pack(const Objects& objects, const StartPositions& startPositions)
{
    // Every setting is copied on each call, so a change takes effect at the next pack, and the
    // packer's own defaults, such as 300 passes, never apply here.
    m_Pck.SetCanevas(*m_BxCld);
    m_Pck.m_AllowFill = m_AllowFill;
    m_Pck.m_AllowReduce = m_AllowReduce;
    m_Pck.m_Recenter = m_Recenter;
    m_Pck.m_FitScale = m_FitScale;
    m_Pck.m_IterationNbr = m_IterationNbr;
    m_Pck.m_ZPos = m_Zpos;
    m_Pck.m_SclCol = m_SclCol;
    m_Pck.Pack(objects, startPositions);
}
