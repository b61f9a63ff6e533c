#pragma once

#include <vector>

#include "board/Fwd.h"
#include "engine/picking/Collider.h"

namespace VEXO::Castellune {

/// The navigation layer of the board on its object, united with those of the composite boards below. A board gives
/// itself one for as long as it is not composite. Hiding a board's layers does not change it.
class BoardCollider final : public Collider2D {
public:
    static void Describe(TypeBuilder<BoardCollider>& type);

    bool OverlapPoint(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;
    /// The layers' colliders that it unites.
    std::vector<const Collider2D*> Parts() const;

private:
    static bool Covers(const Board& board, Vec2 worldPoint);
    static void Collect(const Board& board, std::vector<const Collider2D*>& parts);
    const Board& Owner() const;

    mutable Handle<Board> board;
};

}  // namespace VEXO::Castellune
