// The behaviours that leave their piece where it is.
#pragma once

#include "board/behaviors/BoardPieceBehaviorBase.h"

namespace VEXO::Castellune {

class Spikes;

/// Cheers.
class BehaviorPrisoner final : public BoardPieceBehaviorBase {
public:
    static void Describe(TypeBuilder<BehaviorPrisoner>& type);

    Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) override;
};

/// Raises lowered spikes, and lowers raised ones.
class BehaviorSpikes final : public BoardPieceBehaviorBase {
public:
    static void Describe(TypeBuilder<BehaviorSpikes>& type);

    Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) override;

private:
    void OnLoaded() override;

    Handle<Spikes> peaks;
};

}  // namespace VEXO::Castellune
