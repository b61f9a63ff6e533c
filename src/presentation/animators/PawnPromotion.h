// A decoration: a happy pawn, drawn from the front and from the back, that keeps spinning.
#pragma once

#include "core/Engine.h"

namespace engine {
class SortingGroup;
}

namespace VEXO::Castellune {

class ChessPawnAnimator;

class PawnPromotion final : public Component {
public:
    static void Describe(TypeBuilder<PawnPromotion>& type);

    /// The seconds from facing the child to edge-on, a quarter of a turn.
    float rotateDuration = 2.0F;

private:
    void OnStart() override;
    Routine Spin();

    Handle<SceneObject> root;
    Handle<ChessPawnAnimator> frontAnimator;
    Handle<ChessPawnAnimator> backAnimator;
    Handle<SortingGroup> frontSorting;
    Handle<SortingGroup> backSorting;
};

}  // namespace VEXO::Castellune
