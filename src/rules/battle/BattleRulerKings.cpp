// Judging check, mate and stalemate, and showing them.
#include <fmt/format.h>

#include "board/chess/BoardSimulator.h"
#include "board/chess/ChessUtilsSimulator.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/injection/Container.h"
#include "engine/objects/Instantiate.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/views/BattleViews.h"
#include "shell/audio/AudioSystem.h"

namespace VEXO::Castellune {
namespace {

constexpr float BubbleTime = 2.0F;
constexpr Vec3 BubbleOverPawn{0.25F, 0.25F, 0.0F};
constexpr Vec3 BubbleOverOthers{0.25F, 0.75F, 0.0F};

}  // namespace

// The king on the real board, for animation and bubbles. Null in a battle where the player has
// none.
BoardPiece* BattleRulerBase::PlayerKing() const
{
    const auto king = std::ranges::find_if(
        teamMatePieces, [](const BoardPiece* mate) { return mate != nullptr && mate->PieceName() == KingPieceName; });
    return king != teamMatePieces.end() ? king->get() : nullptr;
}

// No value means that there is no king, which is not the same as a king that is free. The state
// refers to pieces found in `copy`, so keep the copy for as long as the state is used.
std::optional<ChessPieceBattleState> BattleRulerBase::AnalysePlayerKing(IBoard& copy) const
{
    // The copy's own king: the real one would stay behind on its cell in every move that is tried.
    IBoardPiece* king = ChessUtilsSimulator::GetKing(playerTeam, copy);
    if (king == nullptr) {
        return std::nullopt;
    }
    return ChessUtilsSimulator::ComputePieceState(*king, copy, nullptr, 0);
}

// Asks on a copy, before anything moves, whether some piece would attack the king once `piece`
// stands on `target`. Without a king the answer is false. The piece must be on the board, as its
// double is looked up by its cell.
bool BattleRulerBase::ExposesKing(BoardPiece& piece, Vec3i target) const
{
    BoardSimulator copy(myBoard);
    const IBoardPiece* king = ChessUtilsSimulator::GetKing(playerTeam, copy);
    const Handle mover = copy.GetPieceBase(piece.Cell(), false, chessPieceType);
    return king != nullptr && !ChessUtilsSimulator::PieceWillBeUnderAttack(*mover, target, copy, *king, 0).empty();
}

bool BattleRulerBase::PlayerCanMove(IBoard& copy, const ChessPieceBattleState* kingState) const
{
    return std::ranges::any_of(copy.GetPiecesBase(false, chessPieceType), [&](IBoardPiece* piece) {
        return piece->Team() == playerTeam &&
               !ChessUtilsSimulator::ComputePieceState(*piece, copy, kingState, 0).availablesMoves.empty();
    });
}

// Sets both flags each time, so a king that is free again loses both. The board must hold a king
// of the player's, or `value()` throws.
void BattleRulerBase::RefreshKingState(Board& board, BoardPiece& king)
{
    BoardSimulator copy(&board);
    const int state = AnalysePlayerKing(copy).value().state;
    king.Animator()->SetCheck(state == ChessPieceBattleState::Check);
    king.Animator()->SetCheckMat(state == ChessPieceBattleState::Checkmate);
}

// Serves both kings. The state's pieces are looked up again on the real board by cell, so call
// this before anything moves away from where the copy had it. `m_PlayerTurn` picks the sound:
// BeginPlayerTurn sets it first and gets the enemy's variants. The king's flag stays on
// afterwards, while the hunter calms down after two seconds.
Routine BattleRulerBase::CheckKingState(ChessPieceBattleState kingState)
{
    Log::Info(fmt::format("KingIA_State : {}", kingState.state));
    const bool mate = kingState.state == ChessPieceBattleState::Checkmate;
    if (mate || kingState.state == ChessPieceBattleState::Check) {
        const Handle hunter = myBoard->GetPiece(kingState.hunters.front()->Cell(), false, chessPieceType);
        const Handle king = myBoard->GetPiece(kingState.piece->Cell(), false, chessPieceType);
        hunter->Animator()->SetAgressive(true);
        if (mate) {
            king->Animator()->SetCheckMat(true);
            audio->PlayEventAtCamera(m_PlayerTurn ? checkMateEnemyAudio : checkMateAudio);
        } else {
            king->Animator()->SetCheck(true);
            audio->PlayEventAtCamera(m_PlayerTurn ? checkEnemyAudio : checkAudio);
        }
        ShowBubble(*hunter, mate ? BubbleState::CheckMate : BubbleState::Check);
        co_await Seconds(BubbleTime);
        hunter->Animator()->SetAgressive(false);
        HideBubble();
    }
    co_await NextFrame{};
}

// A "p" that gives check at (2, 3, 0) gets its bubble at (2.25, 3.25, 0); any other piece, or a
// "p" that gives mate, at (2.25, 3.75, 0). Hide the bubble before showing another, as the handle
// is overwritten.
void BattleRulerBase::ShowBubble(const BoardPiece& speaker, BubbleState state)
{
    const bool low = speaker.PieceName() == "p" && state != BubbleState::CheckMate;
    bubble = &Instantiate(m_BubbleTemplate, nullptr, factory);
    bubbleState = state;
    RetitleBubble();  // First, as the side that the bubble opens to depends on its width.
    bubble->PlaceAt(speaker.WorldPosition() + (low ? BubbleOverPawn : BubbleOverOthers));
}

// Falls to `None` while no bubble is up, so a change of language can call this at any moment. The
// state is kept for that purpose.
void BattleRulerBase::RetitleBubble()
{
    switch (bubble ? bubbleState : BubbleState::None) {
        case BubbleState::Check:
            bubble->SetTitle(bubbleCheckSentence);
            break;
        case BubbleState::CheckMate:
            bubble->SetTitle(bubbleCheckMateSentence);
            break;
        case BubbleState::StaleMate:
            bubble->SetTitle(bubblePatSentence);
            break;
        case BubbleState::None:
            break;
    }
}

void BattleRulerBase::HideBubble()
{
    if (bubble) {
        Destroy(&std::exchange(bubble, nullptr)->object());
    }
}

void BattleRulerBase::OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                                      Dorivaridazur::LocalizationManager&)
{
    RetitleBubble();
}

}  // namespace VEXO::Castellune
