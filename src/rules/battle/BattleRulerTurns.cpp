// Choosing a piece, moving it, and the computer's answer.
#include "board/chess/BoardSimulator.h"
#include "board/chess/ChessUtilsSimulator.h"
#include "board/interactors/BoardPieceInteractor.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "core/utilities/AppUtils.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/highlights/BoardHighlight.h"
#include "presentation/renderers/BoardRenderer.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "rules/battle/BattlePieceSelector.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/battle/BattleSubRuler.h"
#include "shell/audio/AudioSystem.h"
#include "shell/saves/SaveSystem.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {
namespace {

constexpr float PauseAfterWin = 2.5F;
constexpr float PauseAfterLoss = 2.0F;
constexpr float PreyReturnTime = 0.5F;

BoardLayer* LayerOf(const BoardSpriteRenderer& marker)
{
    return Handle(marker.Tile())->PreferredLayers().at(0);
}

/// Shows a move that will be taken back. Nothing reacts to it, since a promotion or a pick-up could not be undone, and
/// the piece does not count as having moved. Like a real move, it yields its prey.
Routine Attempt(Handle<BoardPiece> piece, Handle<Board> board, Vec3i target)
{
    constexpr float Speed = 1.0F;
    const Vec3 from = board->CellToWorldCentered(piece->Cell());
    const Vec3 to = board->CellToWorldCentered(target);
    if (const Handle<BoardPiece> prey = ChessUtils::FindPrey(*piece, *board, target)) {
        co_await piece->Animator()->Attak(from, to, prey, Speed);
        board->RemovePiece(prey);
        // PlayMove picks this value up and records it with the move, so that ValidatePlayerMove
        // can put the prey back.
        co_yield prey;
    } else {
        co_await piece->Animator()->Move(from, to, Speed);
    }
    piece->SetCell(target);
}

}  // namespace

void BattleRulerBase::SelectPieceUI(BoardPiece* piece)
{
    HideUIPieceSelected();
    selectedPieceUI->object().SetActive(true);
    selectedPieceUI->transform().SetPosition(piece->WorldPosition());
    audio->PlayEventAtCamera(choosePieceAudio);
    myBoard->Renderer()->AddObjectRenderer(selectedPieceUI, LayerOf(*selectedPieceUI));
}

// Whether the marker is active also tells whether the renderer holds it, so a second call does
// nothing. Adding and removing have to name the same layer.
void BattleRulerBase::HideUIPieceSelected()
{
    SceneObject& marker = selectedPieceUI->object();
    if (marker.IsActiveInHierarchy()) {
        marker.SetActive(false);
        myBoard->Renderer()->RemoveObjectRenderer(selectedPieceUI, LayerOf(*selectedPieceUI));
        marker.SetParent(&object());
    }
}

void BattleRulerBase::SelectPiece(BoardPiece* piece)
{
    if (selected) {
        selected->SetSelected(false);
    }
    selected = piece;
    // Only hints of the player's own pieces go. Those shown for the computer's pieces stay while
    // the child tries one piece after another.
    m_BdHighlight->ClearPieces([this](const BoardPiece& hinted) { return hinted.Team() == playerTeam; });
    m_BdHighlight->HighlightCells(selected, hilighthPlayer, false);
    selected->SetSelected(true);
    SelectPieceUI(selected);
}

void BattleRulerBase::HilightPieceMoves(BoardPiece* piece)
{
    m_BdHighlight->HighlightCells(piece, piece->Team() == playerTeam ? hilighthPlayer : hilighthIA, false);
}

void BattleRulerBase::ClearHilightPieceMove(BoardPiece* piece)
{
    m_BdHighlight->ClearPiece(piece);
}

void BattleRulerBase::ShowSelectablePieces()
{
    selectorUI->ClearAll(*myBoard);
    RefreshTeamMateList();
    for (BoardPiece* mate : teamMatePieces) {
        selectorUI->DisplaySelection(*mate, *myBoard);
    }
}

bool BattleRulerBase::TestEnd()
{
    return subRuler->MatchIsOver(*myBoard);
}

// Answers whether the match would be over if `piece` were the latest catch. The piece stays on the
// board: only `lastPieceCatched` is swapped while the sub-ruler judges, and then put back.
bool BattleRulerBase::EndsMatchAsCatch(BoardPiece& piece)
{
    const Handle<BoardPiece> caught = std::exchange(lastPieceCatched, &piece);
    const bool over = TestEnd();
    lastPieceCatched = caught;
    return over;
}

// Takes one touch, which either moves the selected piece or, if that piece cannot go there,
// chooses another. Outside the player's turn the touch is left in the queue. During the turn the
// queue must not be empty, since its front is read directly.
Routine BattleRulerBase::Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> /*renderer*/)
{
    if (!m_PlayerTurn) {
        co_return;
    }
    const Vec3 position = session->Moves().front();
    session->Moves().pop_front();
    const Vec3i target = board->WorldToCell(position);
    if (!selected || selected->Team() != playerTeam || !ChessUtils::CanMove(*selected, *board, target)) {
        ChoosePieceAt(position);
        co_return;
    }
    passRunning = true;
    co_await PlayMove(board, target);
    passRunning = false;
}

void BattleRulerBase::ChoosePieceAt(Vec3 position)
{
    // A piece of the player's right under the touch wins; otherwise the nearest one is chosen, so
    // a touch on an empty or enemy cell still selects something.
    BoardPiece* chosen = myBoard->GetPiece(position, false, chessPieceType);
    if (chosen == nullptr || chosen->Team() != playerTeam) {
        chosen = ChessUtils::GetNearestChessPiece(*myBoard, position, playerTeam);
    }
    if (chosen != nullptr) {
        SelectPiece(chosen);
    }
}

// Carries a move from touch to outcome. The turn is closed first and opens again here only if the
// move is refused; otherwise UpdateBoard passes play to the computer, or the match ends. A move
// that exposes the king is still shown, through Attempt, so that the child sees why it is taken
// back.
Routine BattleRulerBase::PlayMove(Handle<Board> board, Vec3i target)
{
    const Handle<BoardPiece> piece = std::exchange(selected, nullptr);
    const Vec3i from = piece->Cell();
    piece->SetSelected(false);
    lastPieceCatched = nullptr;
    lastPlayerPos = board->CellToWorldCentered(target);
    ClearHilightPieceMove(piece);
    HideUIPieceSelected();
    m_PlayerTurn = false;

    audio->PlayEventAtCamera(moveAudio);
    const Routine movement = ExposesKing(*piece, target) ? Attempt(piece, board, target)
                                                         : interactorMgr.UpdateInteractors(piece, from, target);
    // Stepped by hand instead of awaited, because the prey comes as a value among the waits. Every
    // value is passed on, so the movement keeps its timing.
    while (movement.Step()) {
        if (const auto* prey = movement.Current().If<Handle<BoardPiece>>()) {
            lastPieceCatched = *prey;
        }
        co_yield movement.Current();
    }
    // Recorded before validation, which reads the latest move to know what to take back.
    playerMoves.push_back({.piece = piece, .board = board, .from = from, .to = target, .prey = lastPieceCatched});

    const Routine validation = ValidatePlayerMove(board);
    co_await validation;
    if (const auto* stands = validation.Current().If<bool>(); stands == nullptr || !*stands) {
        m_PlayerTurn = true;
        co_return;
    }
    if (!TestEnd()) {
        co_await UpdateBoard(board);
        co_return;
    }

    // Comes before the save, so that the save finds the win already declared.
    DeclareWin();
    // A battle without a crown changes no item that the autosave watches, and its end takes a while to show.
    saveSystem->SaveAtEndOfFrame();
    playerUI->SetActive(false);
    if (battleType != BattleMode::Hunt) {
        audio->PlayEventAtCamera(battleWonAudio);
        co_await Seconds(PauseAfterWin);
    }
    co_await subRuler->EndMatch(board);
    Leave();
}

// Its last value tells whether the move stands. With no king, or a free one, it does. Otherwise
// the check is shown, the piece walks back, and a prey grows again and rejoins the board.
Routine BattleRulerBase::ValidatePlayerMove(Handle<Board> board)
{
    RefreshTeamMateList();
    BoardSimulator copy(board);
    const auto kingState = AnalysePlayerKing(copy);
    if (!kingState || kingState->state == ChessPieceBattleState::Free) {
        co_yield true;
        co_return;
    }

    const BoardMove move = playerMoves.back();
    move.piece->Animator()->SetAgressive(true);
    // Must come before the walk back, as it finds the hunter by the cells of the copy, which was
    // made with the move in place.
    co_await CheckKingState(*kingState);
    co_await ChessUtils::WalkBack(move.piece, board, move.from);
    move.piece->Animator()->SetAgressive(false);
    if (move.prey) {
        co_await AnimationUtils::Scale(&move.prey->transform(), 0.0F, 1.0F, PreyReturnTime, Ease::BounceOut);
        board->AddPiece(move.prey);
        lastPieceCatched = nullptr;
    }
    // Judged anew, as a king that was in check before the refused move is in check again.
    RefreshKingState(*board, *PlayerKing());
    co_yield false;
}

// Runs the computer's half of the round: shows the state of its king if the sub-ruler gives one,
// lets it move, applies what the move landed on, and opens the player's turn. The player's king
// drops its flags first, since a move that stands has left it free.
Routine BattleRulerBase::UpdateBoard(Handle<Board> board)
{
    selected = nullptr;
    m_PlayerTurn = false;
    HideUIPieceSelected();
    if (const BoardPiece* king = PlayerKing()) {
        king->Animator()->SetCheckMat(false);
        king->Animator()->SetCheck(false);
    }

    const Routine analysis = subRuler->GetKingState(board);
    co_await analysis;
    if (const auto* kingState = analysis.Current().If<ChessPieceBattleState>()) {
        co_await CheckKingState(*kingState);
    }
    co_await subRuler->IA(board);

    // The computer's pieces move without an interactor manager, so what they land on is told here.
    if (!subRuler->Moves().empty()) {
        const BoardMove move = subRuler->Moves().front();
        if (const BoardPiece* square = board->GetPiece(move.to, false, interactivePieceType)) {
            const auto interactors = square->Interactors();
            for (const auto& interactor : interactors) {
                co_await interactor->OnEnter(move.piece, board);
            }
        }
    }
    co_await BeginPlayerTurn(board);
}

// The turn opens before the king is judged, as CheckKingState chooses its sound by it. Having no
// pieces left or being mated loses after a pause of two seconds. Having pieces but no move is a
// stalemate, with or without a king; the king speaks if there is one, else one of the pieces.
Routine BattleRulerBase::BeginPlayerTurn(Handle<Board> board)
{
    m_PlayerTurn = true;
    RefreshTeamMateList();
    BoardSimulator copy(board);
    const auto kingState = AnalysePlayerKing(copy);
    if (kingState) {
        co_await CheckKingState(*kingState);
    }
    if (teamMatePieces.empty() || (kingState && kingState->state == ChessPieceBattleState::Checkmate)) {
        m_PlayerTurn = false;
        co_await Seconds(PauseAfterLoss);
        Leave();
    } else if (!PlayerCanMove(copy, kingState ? &*kingState : nullptr)) {
        // No tap is taken from here on: giving up is the only way out.
        m_PlayerTurn = false;
        ShowBubble(kingState ? *PlayerKing() : *AppUtils::GetElt(teamMatePieces), BubbleState::StaleMate);
    }
}

}  // namespace VEXO::Castellune
