#include "world/pickups/BoardPieceItemAnimator.h"

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {

namespace {

constexpr float BumpScale = 1.15F;
constexpr float ExplosionDepth = -2.0F;

}  // namespace

void BoardPieceItemAnimator::Describe(TypeBuilder<BoardPieceItemAnimator>& type)
{
    type.Base<Component>()
        .Inject(&BoardPieceItemAnimator::audio)
        .Field("itemType", &BoardPieceItemAnimator::itemType)
        .Field("synchronous", &BoardPieceItemAnimator::synchronous);
}

Routine BoardPieceItemAnimator::PickUp(Handle<BoardPieceItem>)
{
    co_await NextFrame{};
}

Routine BoardPieceItemAnimator::Pay(Handle<BoardPieceItem>, Vec3)
{
    co_await NextFrame{};
}

Routine BoardPieceItemAnimator::Bump(Handle<Button> button)
{
    Start(AnimationUtils::Scale(&button->transform(), 1.0F, BumpScale, BumpTime, Ease::BackOut));
    co_await Seconds(BumpTime);
    Start(AnimationUtils::Scale(&button->transform(), BumpScale, 1.0F, BumpTime, Ease::ExpoOut));
}

void BoardPieceItemAnimator::Explode(const Handle<ParticleSystem>& particles, const Transform& source, Vec3 offset,
                                     SceneObject& parent)
{
    SceneObject& explosion = Instantiate(particles).object();
    explosion.transform().SetLocalScale(source.LocalScale());
    explosion.transform().SetPosition(Vec3(Vec2(source.Position() + offset), ExplosionDepth));
    explosion.SetParent(&parent);
}

}  // namespace VEXO::Castellune
