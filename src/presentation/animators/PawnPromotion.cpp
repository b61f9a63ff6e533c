/*
 * Makes a flat pawn seem to turn by squeezing the root's X scale to 0 and opening it again, over
 * and over. `OnStart` puts both faces in the same mood and starts `Spin`, which swaps the sorting
 * orders of the two faces in the middle of each squeeze.
 */
#include "presentation/animators/PawnPromotion.h"

#include "engine/graphics/Sorting.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/animators/FigureAnimators.h"

namespace VEXO::Castellune {

void PawnPromotion::Describe(TypeBuilder<PawnPromotion>& type)
{
    type.Base<Component>()
        .Field("root", &PawnPromotion::root)
        .Field("frontAnimator", &PawnPromotion::frontAnimator)
        .Field("backAnimator", &PawnPromotion::backAnimator)
        .Field("frontSorting", &PawnPromotion::frontSorting)
        .Field("backSorting", &PawnPromotion::backSorting)
        .Field("rotateDuration", &PawnPromotion::rotateDuration);
}

void PawnPromotion::OnStart()
{
    frontAnimator->SetHappy(true);
    backAnimator->SetHappy(true);
    Start(Spin());
}

Routine PawnPromotion::Spin()
{
    const Vec3 faceOn(1.0F);
    const Vec3 edgeOn(0.0F, 1.0F, 1.0F);
    // A tween without a duration takes no frame, so the loop would never yield.
    for (bool showBack = true; rotateDuration > 0.0F; showBack = !showBack) {
        co_await AnimationUtils::Scale(&root->transform(), faceOn, edgeOn, rotateDuration, Ease::QuadIn);
        // Swapped while the X scale is 0, so the change of face can't be seen. With a
        // `rotateDuration` of 2, a face changes every 4 seconds and both have had their turn after
        // 8.
        frontSorting->sortingOrder = showBack ? 0 : 1;
        backSorting->sortingOrder = showBack ? 1 : 0;
        co_await AnimationUtils::Scale(&root->transform(), edgeOn, faceOn, rotateDuration, Ease::QuadOut);
    }
}

}  // namespace VEXO::Castellune
