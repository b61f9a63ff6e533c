/*
 * Runs a board on which one hero walks. SetUp places and selects the hero, Play turns a touch into
 * at most one move, and SetDown ends the subscriptions. A move is recorded first and then carried
 * out by the interactors. It ends in one of three ways: the hero was shrunk to nothing and returns
 * to its cell, it stepped onto another board whose session is launched, or play goes on here.
 * `m_PlayerTurn` keeps touches out meanwhile. Hints and the cells that the camera keeps follow the
 * selected piece.
 */
#include "rules/leader/LeaderModeRules.h"

#include "board/chess/ChessUtils.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceEnnemis.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "engine/tilemaps/Grid.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/highlights/BoardHighlight.h"
#include "rules/views/BattleViewSystem.h"
#include "shell/audio/AudioSystem.h"
#include "ui/tray/ChessPieceMenuSwitchController.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {

void LeaderModeRules::Describe(TypeBuilder<LeaderModeRules>& type)
{
    type.Base<BoardRuler>()
        .Inject(&LeaderModeRules::audioSystem)
        .Inject(&LeaderModeRules::cameraSystem)
        .Inject(&LeaderModeRules::boardItemSystem)
        .Inject(&LeaderModeRules::playerPieceSystem)
        .Inject(&LeaderModeRules::boardPieceEnnmisSystem)
        .InjectOptional(&LeaderModeRules::uiEventController)
        .InjectOptional(&LeaderModeRules::battleViewSystem)
        .Field("noHintsArea", &LeaderModeRules::noHintsArea)
        .Field("m_BdHighlight", &LeaderModeRules::m_BdHighlight)
        .Field("hilighthPlayer", &LeaderModeRules::hilighthPlayer)
        .Field("hilighthIA", &LeaderModeRules::hilighthIA)
        .Field("playerEatenAudio", &LeaderModeRules::playerEatenAudio)
        .Field("playerRepop", &LeaderModeRules::playerRepop)
        .Field("playerComeBack", &LeaderModeRules::playerComeBack)
        .Property("m_PlayerTurn", &LeaderModeRules::m_PlayerTurn)
        .Property("selected", &LeaderModeRules::Selected);
}

// Defined here, where the type behind `uiSwitchController` is complete, as its `unique_ptr` needs
// in order to delete it.
LeaderModeRules::LeaderModeRules() = default;
LeaderModeRules::~LeaderModeRules() = default;

void LeaderModeRules::OnDestroyed()
{
    uiSwitchController.reset();
}

Routine LeaderModeRules::SetUp(Handle<Board> board, Handle<BoardRenderer> /*renderer*/)
{
    m_PlayerTurn = false;
    interactorMgr = BoardPieceInteractorManager(board);
    board->SetNavigable(true);
    pieceSwitcher = Handle(board->Controller())->PieceSwitcher();
    myBoard = board;
    m_BdHighlight->Init(board);

    if (pieceSwitcher->CurrentPiece() == nullptr) {
        AdoptHero();
    }
    const Handle hero = pieceSwitcher->CurrentPiece();
    hero->UpdateCellFromPosition(*board);
    if (!board->ContainsPiece(hero)) {
        board->AddPiece(hero);
    }
    // The hero may come back from another board at scale zero, since EnterSubBoard shrinks it.
    hero->transform().SetLocalScale(Vec3(1.0F));
    // A first entry that goes nowhere, so the list has a starting cell. Later set-ups find the
    // list filled and leave it alone.
    if (playerMoves.empty()) {
        playerMoves.push_back({.piece = hero, .board = board, .from = hero->Cell(), .to = hero->Cell()});
    }

    pieceSwitcher->OnPieceSwitch.AddOnce(this, &LeaderModeRules::OnPieceSwitched);
    // A passage moves the hero after the turn that led onto it has ended.
    playerPieceSystem->onPlayerValidatedPositionChanged.AddOnce(this, [this](BoardPiecePlayer&) {
        if (m_PlayerTurn && selected && myBoard->ContainsPiece(selected)) {
            OnPieceSwitched(*selected);
        }
    });
    if (uiEventController) {
        uiSwitchController = std::make_unique<ChessPieceMenuSwitchController>(pieceSwitcher, uiEventController);
    }
    EnableTray(true);
    SelectPiece(*hero);
    RefreshIAHint();
    // Last, so that touches and the listener on the validated position do nothing until the hero
    // is selected and its hints are shown.
    m_PlayerTurn = true;
    co_await NextFrame{};
}

// Takes the hero off whichever boards hold it before adding it here, so that no two boards count
// it as theirs. `myBoard` must be set already.
void LeaderModeRules::AdoptHero()
{
    const Handle hero = Handle(playerPieceSystem->Player())->GetBoardPiece();
    for (Board* board : GetScenes().FindAll<Board>()) {
        if (board->ContainsPiece(hero)) {
            board->RemovePiece(hero);
        }
    }
    myBoard->AddPiece(hero);
    pieceSwitcher->SetCurrentPiece(hero, true);
}

Routine LeaderModeRules::SetDown(Handle<Board> /*board*/, Handle<BoardRenderer> /*renderer*/)
{
    if (pieceSwitcher) {
        pieceSwitcher->OnPieceSwitch.Remove(this);
    }
    playerPieceSystem->onPlayerValidatedPositionChanged.Remove(this);
    uiSwitchController.reset();
    m_BdHighlight->Reset();  // A launcher leaves the hero in view, where its hints would compete with the battle's.
    cameraSystem->SetCellsToKeep({});
    co_await NextFrame{};
}

Routine LeaderModeRules::Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> /*renderer*/)
{
    if (session->Moves().empty()) {
        co_return;
    }
    const Vec3 touch = session->Moves().front();
    // Taken from the queue even when it is not the player's turn, so an early touch is dropped
    // instead of played later.
    session->Moves().pop_front();
    if (!m_PlayerTurn || !selected) {
        co_return;
    }
    const Vec3i from = selected->Cell();
    // The target is picked from the hero's moves with the help of the touch, so the touch need not
    // hit the cell exactly. A touch on the hero's own cell would also yield a target, which is why
    // it is turned away separately.
    const Vec3i to(Vec2i(ChessUtils::GetShortestAvailableMove(*selected, *board, touch)), 0);
    if (board->WorldToCell(touch) == from || !ChessUtils::CanMove(*selected, *board, to)) {
        co_return;
    }

    const Handle prey = ChessUtils::FindPrey(*selected, *board, to);
    // The prey and the board it stands on are noted now, as the move itself may take the prey
    // away.
    const BoardMove move{selected, board, from, to, prey, prey ? board->GetContainer(prey.get(), false) : nullptr};
    m_PlayerTurn = false;
    playerMoves.push_back(move);
    pieceSwitcher->AddMove(move);
    // The cell being left, not the target, which the hero may not survive. The turn is already
    // closed, so the listener from SetUp stays quiet.
    Handle(playerPieceSystem->Player())->SetValidatedPosition(board->CellToWorldCentered(from));
    m_BdHighlight->ClearPiece(selected);
    EnableTray(false);

    const Handle newBoard = board->GetContainer(board->CellToWorldCentered(to), true);
    const bool leavesBoard = newBoard && newBoard != board;
    // Runs alongside the hero's last step and is awaited before the other board is entered, so the
    // two overlap.
    const Task announcement = leavesBoard && battleViewSystem ? Start(battleViewSystem->DisplayBattle(true)) : Task();

    UpdateInteractiveBoardPieces();
    co_await interactorMgr.UpdateInteractors(selected, from, to);

    // Whatever destroys the hero on its way, such as spikes, says so by shrinking it to nothing.
    if (Approximately(selected->transform().LocalScale(), Vec3(0.0F))) {
        co_await ReturnFromFailedMove(move);
    } else {
        if (prey) {
            m_BdHighlight->ClearPiece(prey);
            prey->object().SetActive(false);
        }
        if (leavesBoard) {
            m_BdHighlight->Reset();
            co_await announcement;
            co_await EnterSubBoard(selected, board, newBoard);
        } else {
            co_await UpdateBoard();
        }
    }
    EnableTray(true);
}

// Puts the unseen hero back on its cell, waits, and lets it grow, a second and a half in all. The
// move is then struck from both lists, as if it had not been made.
Routine LeaderModeRules::ReturnFromFailedMove(BoardMove move)
{
    constexpr float Pause = 0.75F;
    constexpr float GrowDuration = 0.75F;

    selected->SetCell(move.from);
    selected->UpdatePositionFromCell(*myBoard);
    UpdateInteractiveBoardPieces();
    co_await Seconds(Pause);
    co_await AnimationUtils::Scale(&selected->transform(), 0.0F, 1.0F, GrowDuration, Ease::BounceOut);
    m_PlayerTurn = true;
    Forget(move);
    ShowHeroHints();
}

Routine LeaderModeRules::EnterSubBoard(Handle<BoardPiece> piece, Handle<Board> from, Handle<Board> to)
{
    constexpr float ShrinkDuration = 0.25F;

    // This board is set down before the other is launched, so the two sessions do not overlap. The
    // hero is left at scale zero; whoever brings it back has to let it grow.
    if (from->Controller() != nullptr) {
        from->Controller()->SetDownPlaySession();
    }
    co_await AnimationUtils::Scale(&piece->transform(), 1.0F, 0.0F, ShrinkDuration, Ease::BackIn);
    piece->transform().SetLocalScale(Vec3(0.0F));
    if (to->Controller() != nullptr) {
        to->Controller()->LaunchSession(true, true, true);
    }
}

void LeaderModeRules::Forget(const BoardMove& move)
{
    // The newest: the hero may have made the very same move before.
    if (const auto recorded = std::find(playerMoves.rbegin(), playerMoves.rend(), move);
        recorded != playerMoves.rend()) {
        // A reverse iterator's `base()` lies one past its element, hence the `next`. With moves
        // [A, B, A] and A to forget, the search stops at the last A, and erasing there leaves [A,
        // B].
        playerMoves.erase(std::next(recorded).base());
    }
    pieceSwitcher->RemoveMove(move);
}

// Does nothing without a controller, which is the case when no event controller was injected and
// again after SetDown.
void LeaderModeRules::EnableTray(bool enable)
{
    if (uiSwitchController) {
        uiSwitchController->Enable(enable);
    }
}

// The reset also wipes the hints of the other pieces, so callers follow up with RefreshIAHint.
// `selected` is set before ShowHeroHints, which reads it.
void LeaderModeRules::SelectPiece(BoardPiece& piece)
{
    if (selected) {
        selected->SetSelected(false);
    }
    selected = &piece;
    m_BdHighlight->Reset();
    ShowHeroHints();
    cameraSystem->SetFollow(&piece.transform());
    piece.SetSelected(true);
}

void LeaderModeRules::OnPieceSwitched(BoardPiece& piece)
{
    SelectPiece(piece);
    RefreshIAHint();
}

void LeaderModeRules::ShowHeroHints()
{
    m_BdHighlight->HighlightCells(selected, hilighthPlayer, IsInNoHintsArea(*selected));
    KeepMovesInReach();
}

// Collects the centres that the camera should keep in view. `entered` makes a board count once:
// with four moves, two of them onto the same board of 25 cells, the list holds 4 + 25 = 29
// centres.
void LeaderModeRules::KeepMovesInReach()
{
    CameraSystem::Cells kept{.size = Vec2(myBoard->Grid()->cellSize)};
    std::vector<const Board*> entered;
    for (const Vec3i& cell : selected->ComputeMoves(*myBoard)) {
        const Vec3 centre = myBoard->CellToWorldCentered(cell);
        kept.centres.push_back(centre);
        // Stepping onto another board starts what is played there, so the child sees all of it before choosing.
        const Board* other = myBoard->GetContainer(centre, true);
        if (other != nullptr && other != myBoard && std::ranges::count(entered, other) == 0) {
            entered.push_back(other);
            std::ranges::copy(other->GetCellCenteredPositions(), std::back_inserter(kept.centres));
        }
    }
    cameraSystem->SetCellsToKeep(std::move(kept));
}

void LeaderModeRules::RefreshIAHint()
{
    m_BdHighlight->ClearPieces(IsIA);
    for (BoardPiece* piece : GetVisiblePieces()) {
        if (piece->DisplayHints()) {
            m_BdHighlight->HighlightCells(piece, hilighthIA, false);
        }
    }
}

bool LeaderModeRules::IsInNoHintsArea(const BoardPiece& piece) const
{
    // Empty entries in the list are skipped, and depth plays no part in the overlap.
    return std::ranges::any_of(noHintsArea, [&](const Collider2D* area) {
        return area != nullptr && area->OverlapPoint(Vec2(piece.WorldPosition()));
    });
}

// Every team but the player's counts, not just one opponent.
bool LeaderModeRules::IsIA(const BoardPiece& piece)
{
    return piece.Team() != PlayerTeam;
}

// Starts from the pieces that can be interacted with, leaving out the hero and the selected one.
// Tags are gathered after that filter, so a piece that was dropped does not bring its fellows in.
PieceList LeaderModeRules::GetVisiblePieces() const
{
    PieceList pieces = myBoard->GetPieces(false);
    std::erase_if(pieces, [this](const BoardPiece* piece) {
        return piece == pieceSwitcher->CurrentPiece() || selected == piece || !piece->Interactable();
    });
    std::vector<std::string> tags;
    for (const BoardPiece* piece : pieces) {
        tags.insert(tags.end(), piece->Fellows().begin(), piece->Fellows().end());
    }
    myBoard->GetFellows(pieces, false, tags);
    return pieces;
}

}  // namespace VEXO::Castellune
