// How the rules move a piece's figure and set its mood. The base does nothing but let a frame pass.
#pragma once

#include "board/Fwd.h"

namespace VEXO::Castellune {

/// Positions are world points; `speed` is a factor, 1 for the rules' moves.
class IBoardPieceAnimator {
public:
    virtual ~IBoardPieceAnimator() = default;

    virtual Routine Move(Vec3 from, Vec3 to, float speed) = 0;
    virtual Routine Attak(Vec3 from, Vec3 to, Handle<BoardPiece> toAttak, float speed) = 0;
};

class BoardPieceAnimator : public Component, public IBoardPieceAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceAnimator>& type);

    Routine Move(Vec3 from, Vec3 to, float speed) override;
    Routine Attak(Vec3 from, Vec3 to, Handle<BoardPiece> toAttak, float speed) override;

    virtual void SetAgressive(bool /*value*/) {}
    virtual void SetHappy(bool /*value*/) {}
    virtual void SetSad(bool /*value*/) {}
    virtual void SetCheck(bool /*value*/) {}
    virtual void SetCheckMat(bool /*value*/) {}
    virtual void SetAnimatorActive(bool /*active*/) {}
};

}  // namespace VEXO::Castellune
