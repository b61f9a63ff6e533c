/*
 * Gives the pickup animators their shared moves: a picture of a board item below the camera, a
 * pop-up towards the middle of the screen, and a flight to a world position. Appear and FlyTo
 * start their tweens and return at once, so the caller must wait for appearTime or disappearTime
 * itself. Both work in the camera's local space, which keeps the flyer in step with a moving
 * camera.
 */
#include "world/pickups/animators/FlightAnimator.h"

#include "engine/graphics/Camera.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/renderers/BoardObjectRenderer.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/ItemPicture.h"
#include "world/pickups/ItemSorting.h"

namespace VEXO::Castellune {

FlightAnimator::ScreenCopy::ScreenCopy(const BoardPieceItem& original, const ItemSorting& sorting)
{
    // Hidden first, so that the copy is born inactive and its saver never joins the save system.
    original.object().SetActive(false);
    copy = &Instantiate(&original.object(), &CameraObject());
    ReduceToPicture(*copy);
    // A world position, so the picture starts exactly over the hidden original although its parent
    // is now the camera.
    copy->transform().SetPosition(original.transform().Position());
    // Comes after ReduceToPicture, so that the parts which that takes away never become active.
    copy->SetActive(true);
    sorting.ApplyTo(*copy);
}

void FlightAnimator::Describe(TypeBuilder<FlightAnimator>& type)
{
    type.Base<BoardPieceItemAnimator>()
        .Field("appearTime", &FlightAnimator::appearTime)
        .Field("appearScaleFactor", &FlightAnimator::appearScaleFactor)
        .Field("appearScaleEase", &FlightAnimator::appearScaleEase)
        .Field("appearMoveEase", &FlightAnimator::appearMoveEase)
        .Field("appearOffsset", &FlightAnimator::appearOffsset)
        .Field("waitTime", &FlightAnimator::waitTime)
        .Field("disappearTime", &FlightAnimator::disappearTime)
        .Field("disappearScale", &FlightAnimator::disappearScale)
        .Field("disappearScaleEase", &FlightAnimator::disappearScaleEase)
        .Field("disappearMoveEase", &FlightAnimator::disappearMoveEase);
}

SceneObject& FlightAnimator::CameraObject()
{
    return Handle(Camera::Main())->object();
}

void FlightAnimator::Appear(Transform& flyer, float fromScale, float toScale)
{
    // The flyer keeps its own depth, and only x and y of the offset count: from (3, 2, 10) with a
    // zero offset it moves to (0, 0, 10).
    const Vec3 from = flyer.LocalPosition();
    Start(AnimationUtils::Move(&flyer, from, Vec3(Vec2(appearOffsset), from.z), appearTime, appearMoveEase, false));
    Start(AnimationUtils::Scale(&flyer, fromScale, toScale, appearTime, appearScaleEase));
}

void FlightAnimator::Appear(const ScreenCopy& copy, float fromScale, float toScale)
{
    Appear(copy.transform(), fromScale, toScale);
    const auto* renderer = copy.object().GetComponent<BoardObjectRenderer>();
    // A copy without this renderer, or without a shadow, simply gets no fade.
    if (SpriteRenderer* shadow = renderer != nullptr ? renderer->ShadowSpriteRenderer() : nullptr) {
        Start(AnimationUtils::Fade(shadow, shadow->color.a, 0.0F, appearTime, appearScaleEase));
    }
}

void FlightAnimator::FlyTo(Transform& flyer, Vec3 worldTarget, Vec3 offset)
{
    const Vec3 from = flyer.LocalPosition();
    // Turns the world target into the parent's space and adds the offset there. Below an unturned,
    // unscaled camera at (10, 5), a target at (14, 8) becomes (4, 3). The flyer must have a
    // parent.
    const Vec3 to = flyer.object().Parent()->transform().ToLocal(worldTarget) + offset;
    Start(AnimationUtils::Move(&flyer, from, Vec3(Vec2(to), from.z), disappearTime, disappearMoveEase, false));
    // Starts from the present x scale, so it carries on from whatever size Appear left.
    Start(AnimationUtils::Scale(&flyer, flyer.LocalScale().x, disappearScale.x, disappearTime, disappearScaleEase));
}

}  // namespace VEXO::Castellune
