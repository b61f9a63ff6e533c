// The squares that start a battle, and those that promote a pawn in one.
#pragma once

#include <string>

#include "board/interactors/BoardPieceInteractor.h"

namespace engine {
class Animator;
}

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class BattleRulerBase;
class BattleViewSystem;
class ChessTeamSkiner;

/// Starts a battle when a piece enters its cell, also one that has been won before.
class InteractorLaunchBattle final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<InteractorLaunchBattle>& type);

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;
    void ResetMorvashState(bool start, bool back);

private:
    void OnLoaded() override;

    Handle<BattleViewSystem> battleViewSystem;
    Handle<Board> battleBoard;
    /// Found below the battle board when content leaves it out.
    Handle<BattleRulerBase> battleRuler;
    /// Optional: a character who takes offence.
    Handle<Animator> morvashAnimator;
    /// Its bools for the announcement and for the battle itself; an empty name is not set.
    std::string animStart = "Angry";
    std::string animBack;
    float waitDuration = 3.0F;
};

class InteractorPromotion final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<InteractorPromotion>& type);

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;

private:
    Handle<Audio::AudioSystem> audioSystem;
    std::string allowedTeam = "black";
    Asset<BoardPieceConfig> pieceConfPromotion;
    /// For a piece that has no outfitter.
    Asset<ChessTeamSkiner> teamSkiner;
    Asset<Audio::AudioEvent> audioEventPromotion;
    /// A template that sees to its own end.
    Handle<SceneObject> particles;
};

}  // namespace VEXO::Castellune
