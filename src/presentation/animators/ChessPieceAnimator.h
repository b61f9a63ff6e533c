// Animates a figure through its state machine, which provides the float "Speed", the bools "Threatening", "Happy" and
// "Sad", a move state that carries a `StartAnim` and an attack state that carries an `AttakAnim`. It may also have the
// float "Cells", the length of the coming move.
#pragma once

#include <optional>
#include <string>

#include "core/objects/IDependencies.h"
#include "engine/events/Promise.h"
#include "legacy/actions/ActionMgr.h"
#include "presentation/animators/BoardPieceAnimator.h"

namespace engine {
class Animator;
class SortingGroup;
}  // namespace engine

namespace VEXO::Castellune {

class AnimEventHandler;

/// For a figure drawn facing left: it is mirrored when it heads right.
class ChessPieceAnimator : public BoardPieceAnimator, public IDependencies {
public:
    static void Describe(TypeBuilder<ChessPieceAnimator>& type);

    /// These two yield the root's position for as long as they wait.
    Routine Move(Vec3 from, Vec3 to, float speed) override;
    Routine Attak(Vec3 from, Vec3 to, Handle<BoardPiece> toAttak, float speed) override;
    Promise ComputeMove(Vec3 from, Vec3 to, float speed);
    Promise ComputeAttak(Vec3 from, Vec3 to, Handle<BoardPiece> toAttak, float speed);
    /// Squashes a captured piece flat.
    void StompPiece(Handle<BoardPiece> piece);

    void SetAgressive(bool value) override;
    void SetHappy(bool value) override;
    void SetSad(bool value) override;
    /// Leaves the machine running while a walk or an attack needs it.
    void SetAnimatorActive(bool active) override;
    void ActiveAnimator(bool active);

    void CheckDependencies() override;
    void RefreshDependencies() override;

protected:
    virtual void ComputeOrientation(Vec3 from, Vec3 to);
    void SetMirrored(bool mirrored);
    void SetFlag(const std::string& parameter, bool value);

private:
    void OnLoaded() override;
    void OnCreated() override { CheckDependencies(); }
    void OnUpdate() override;

    Transform& DefaultRoot() const;
    void Prepare(Vec3 from, Vec3 to, float speed);
    ActionPtr ActMovePiece(Vec3 from, Vec3 to, const Deferred& arrived, float speed);
    void Strike(Vec3 from, Vec3 to, const Handle<BoardPiece>& toAttak, float speed);
    void RestoreSorting();

    Handle<AnimEventHandler> m_AnimEvtHandler;
    std::string m_MoveKey = "Move";
    std::string m_AttackKey = "Atk";
    /// Moves are a looping walk, timed here, instead of one state that carries the figure.
    bool m_LoopMode = false;
    Handle<Transform> rootTransform;
    Handle<Animator> animator;

    ActionMgr m_ActMgr;
    std::optional<Promise> latestMove;
    Handle<SortingGroup> sortingGroupAtk;
    bool sortingAtkDestroy = false;
    int sortingGroupPrecOrder = 0;
};

}  // namespace VEXO::Castellune
