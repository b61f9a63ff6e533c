// The animator of each kind of figure. They differ in which way they face, and in their looks when in check.
#pragma once

#include "presentation/animators/ChessPieceAnimator.h"

namespace VEXO::Castellune {

class ChessKnightAnimator final : public ChessPieceAnimator {
public:
    static void Describe(TypeBuilder<ChessKnightAnimator>& type);
};

/// Mirrored when it heads left without heading down.
class ChessRookAnimator final : public ChessPieceAnimator {
public:
    static void Describe(TypeBuilder<ChessRookAnimator>& type);

private:
    void ComputeOrientation(Vec3 from, Vec3 to) override;
};

/// Drawn facing right, and mirrored when it heads left or straight down.
class RightFacingAnimator : public ChessPieceAnimator {
protected:
    RightFacingAnimator() = default;

private:
    void ComputeOrientation(Vec3 from, Vec3 to) override;
};

class ChessBishopAnimator final : public RightFacingAnimator {
public:
    static void Describe(TypeBuilder<ChessBishopAnimator>& type);
};

class ChessPawnAnimator final : public RightFacingAnimator {
public:
    static void Describe(TypeBuilder<ChessPawnAnimator>& type);
};

class ChessQueenAnimator final : public RightFacingAnimator {
public:
    static void Describe(TypeBuilder<ChessQueenAnimator>& type);
};

/// Its machine also has the bools "Echec" and "Mat".
class ChessKingAnimator final : public RightFacingAnimator {
public:
    static void Describe(TypeBuilder<ChessKingAnimator>& type);

    void SetCheck(bool value) override { SetFlag("Echec", value); }
    void SetCheckMat(bool value) override { SetFlag("Mat", value); }
};

/// Its machine also has the bool "Mat".
class AnimalsAnimator final : public RightFacingAnimator {
public:
    static void Describe(TypeBuilder<AnimalsAnimator>& type);

    void SetCheckMat(bool value) override { SetFlag("Mat", value); }
};

}  // namespace VEXO::Castellune
