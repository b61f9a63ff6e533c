/*
 * Two cells' reactions to a piece that enters them. The first announces a battle, waits, closes
 * the session on the board being walked and launches one on the battle board; the second turns an
 * allowed pawn into another piece without replacing its object. Both are routines that pause
 * between their steps, so the order in which they touch boards and pieces matters.
 */
#include "rules/battle/BattleInteractors.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/session/BoardController.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scene.h"
#include "presentation/skins/ChessTeamSkiner.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/views/BattleViewSystem.h"
#include "shell/audio/AudioSystem.h"
#include "world/outfits/BoardPieceOutfitter.h"

namespace VEXO::Castellune {

void InteractorLaunchBattle::Describe(TypeBuilder<InteractorLaunchBattle>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&InteractorLaunchBattle::battleViewSystem)
        .Field("battleBoard", &InteractorLaunchBattle::battleBoard)
        .Field("battleRuler", &InteractorLaunchBattle::battleRuler)
        .Field("morvashAnimator", &InteractorLaunchBattle::morvashAnimator)
        .Field("animStart", &InteractorLaunchBattle::animStart)
        .Field("animBack", &InteractorLaunchBattle::animBack)
        .Field("waitDuration", &InteractorLaunchBattle::waitDuration);
}

void InteractorLaunchBattle::OnLoaded()
{
    if (battleBoard) {
        FillFromChildren(battleRuler, *battleBoard);
    }
}

Routine InteractorLaunchBattle::OnEnter(Handle<BoardPiece> piece, Handle<Board> board)
{
    // Taken before the first wait, so the ruler gets the position at the moment of entry.
    if (battleRuler) {
        battleRuler->ForceLastPlayerPos(piece->WorldPosition());
    }
    ResetMorvashState(true, false);
    co_await battleViewSystem->DisplayBattle(true);
    co_await Seconds(waitDuration);
    // Reverses the SetComposite(true) that the ruler's TurnIntoGround applies to a won or final
    // battle's board, so that a rematch can be launched there too.
    battleBoard->SetComposite(false);
    // The walked board's session is taken down before the battle's is launched.
    if (BoardController* walked = board->Controller()) {
        walked->SetDownPlaySession();
    }
    if (BoardController* battle = battleBoard->Controller()) {
        battle->LaunchSession(true, true, true);
    }
    ResetMorvashState(false, true);
}

// Tests each name on its own, so a character may have just one of the two bools. With the default
// names only "Angry" is set: true for the announcement, false once the battle is launched.
void InteractorLaunchBattle::ResetMorvashState(bool start, bool back)
{
    if (morvashAnimator && !animBack.empty()) {
        morvashAnimator->SetBool(animBack, back);
    }
    if (morvashAnimator && !animStart.empty()) {
        morvashAnimator->SetBool(animStart, start);
    }
}

void InteractorPromotion::Describe(TypeBuilder<InteractorPromotion>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&InteractorPromotion::audioSystem)
        .Field("allowedTeam", &InteractorPromotion::allowedTeam)
        .Field("pieceConfPromotion", &InteractorPromotion::pieceConfPromotion)
        .Field("teamSkiner", &InteractorPromotion::teamSkiner)
        .Field("audioEventPromotion", &InteractorPromotion::audioEventPromotion)
        .Field("particles", &InteractorPromotion::particles);
}

Routine InteractorPromotion::OnEnter(Handle<BoardPiece> piece, Handle<Board> /*board*/)
{
    constexpr float Suspense = 0.5F;
    // With the default team, a black "p" or "P" goes on; a white pawn or a black piece of another
    // name leaves here, before any wait or sound.
    if (piece->Team() != allowedTeam || (piece->PieceName() != "p" && piece->PieceName() != "P")) {
        co_return;
    }
    co_await Seconds(Suspense);
    audioSystem->PlayEventAtCamera(audioEventPromotion);
    Transform& effect = Instantiate(particles, nullptr, &object().GetScene()->GetContainer()).transform();
    effect.SetPosition(transform().Position());
    effect.SetLocalScale(Vec3(1.0F));

    // Changes the piece in place, so handles to it elsewhere, such as the ruler's army lists,
    // still point at it. It has to precede the new look, because the fallback below skins by the
    // new PieceName().
    piece->Configure(*pieceConfPromotion);
    if (auto* outfitter = piece->GetComponent<BoardPieceOutfitter>()) {
        outfitter->Refresh();
    } else {
        teamSkiner->SkinPiece(&piece->object(), piece->PieceName(), false);
    }
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
