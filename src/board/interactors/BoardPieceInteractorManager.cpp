/*
 * Moves a piece along the walk of ChessUtils::MovePieces and turns the ground it covers into calls
 * on the interactors of other pieces. After each step of the walk, Carry works out which cells
 * were crossed since the last counted one, and StepEvents makes four routines of every change of
 * cell. They are started alongside the walk while it runs, and awaited in turn once it has ended.
 * All of them share one Movement, whose records keep a reaction from being repeated.
 */
#include "board/interactors/BoardPieceInteractorManager.h"

#include "board/chess/ChessUtils.h"
#include "board/interactors/BoardPieceInteractor.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/session/BoardController.h"

namespace VEXO::Castellune {
namespace {

using Interactors = std::vector<Handle<BoardPieceInteractor>>;
using Reaction = Routine (BoardPieceInteractor::*)(Handle<BoardPiece>, Handle<Board>);

/// One piece's way across the board. The reactions that run alongside it share it, and may outlast it.
struct Movement {
    Handle<BoardPiece> piece;
    Handle<Board> board;
    // Listed once for the whole movement. A handle can go empty while the piece is under way, so
    // it is tested at each use.
    PieceList bystanders;
    /// Those that have been told, and so are not told again.
    std::set<Handle<BoardPieceInteractor>> entered;
    std::set<Handle<BoardPieceInteractor>> exited;
    /// For each sensor whose border was crossed, whether that was inwards.
    std::map<Handle<BoardPieceInteractor>, bool> insideSensor;
};

using SharedMovement = std::shared_ptr<Movement>;

enum class Crossing { Exit, Enter };
enum class Audience { Everyone, Traversable };

// Returned by value, so a loop that awaits a reaction keeps a stable list even if the piece's own
// list changes meanwhile.
Interactors ListenersOf(const BoardPiece* bystander)
{
    return bystander != nullptr && bystander->Interactable() ? bystander->Interactors() : Interactors();
}

// The movement is passed by value because a coroutine keeps its parameters, but not what a
// reference points to, and a started routine can run on after Carry has ended.
Routine TellCell(SharedMovement movement, Crossing crossing, Vec3i cell, Audience audience)
{
    const bool entering = crossing == Crossing::Enter;
    const Reaction reaction = entering ? &BoardPieceInteractor::OnEnter : &BoardPieceInteractor::OnExit;
    auto& told = entering ? movement->entered : movement->exited;

    for (const Handle<BoardPiece>& bystander : movement->bystanders) {
        if (!bystander || bystander->Cell() != cell ||
            (audience == Audience::Traversable && !bystander->Traversable())) {
            continue;
        }
        for (const Handle<BoardPieceInteractor>& interactor : ListenersOf(bystander)) {
            // The insertion comes before the wait, so a routine that overlaps this one cannot tell
            // the same interactor again. A traversable piece on the last cell is told by the last
            // step and then skipped by the closing call for everyone.
            if (interactor && told.insert(interactor).second) {
                co_await (interactor.get()->*reaction)(movement->piece, movement->board);
            }
        }
    }
}

Routine TellSensors(SharedMovement movement, Crossing crossing, Vec3i from, Vec3i to)
{
    const bool entering = crossing == Crossing::Enter;
    const Reaction reaction = entering ? &BoardPieceInteractor::OnEnterSensor : &BoardPieceInteractor::OnExitSensor;

    for (const Handle<BoardPiece>& bystander : movement->bystanders) {
        for (const Handle<BoardPieceInteractor>& interactor : ListenersOf(bystander)) {
            // An entry needs `from` outside the area and `to` inside it, an exit the reverse. A
            // step between two cells of the same area raises neither.
            if (!interactor || interactor->IsInSensors(from, *movement->board) == entering ||
                interactor->IsInSensors(to, *movement->board) != entering) {
                continue;
            }
            // A first crossing is seeded with the opposite state, so that it counts as a change.
            // Afterwards the two must alternate: enter, exit, enter is told three times, but
            // enter, enter only once.
            bool& inside = movement->insideSensor.try_emplace(interactor, !entering).first->second;
            if (std::exchange(inside, entering) != entering) {
                co_await (interactor.get()->*reaction)(movement->piece, movement->board);
            }
        }
    }
}

/// What one step from cell to cell raises, in order.
std::array<Routine, 4> StepEvents(const SharedMovement& movement, Vec3i from, Vec3i to)
{
    return {TellSensors(movement, Crossing::Exit, from, to),
            TellCell(movement, Crossing::Exit, from, Audience::Traversable),
            TellSensors(movement, Crossing::Enter, from, to),
            TellCell(movement, Crossing::Enter, to, Audience::Traversable)};
}

Routine Carry(BoardPieceInteractorManager manager, Handle<BoardPiece> piece, Handle<Board> board, Vec3i from, Vec3i to)
{
    const Routine walk =
        ChessUtils::MovePieces(piece, board, board->CellToWorldCentered(from), board->CellToWorldCentered(to));
    const auto movement = std::make_shared<Movement>(piece, board, manager.GetVisiblePieces());
    Vec3i current = piece->Cell();

    // This also fills the exited set, so the first step away does not tell the traversable pieces
    // on `from` a second time.
    co_await TellCell(movement, Crossing::Exit, from, Audience::Everyone);

    while (walk.Step()) {
        CellList crossed = manager.GetCrossedCells(board->CellToWorldCentered(current), piece->WorldPosition());
        // The line starts at the centre of the last counted cell, so its first sample falls in
        // that cell again. Left in, it would raise a step from the cell to itself.
        std::erase(crossed, current);
        for (const Vec3i& cell : crossed) {
            // The exchange yields the cell being left and moves `current` on. From x = 0 with
            // crossed cells at x = 1 and 2, the steps are 0 to 1, then 1 to 2.
            for (const Routine& event : StepEvents(movement, std::exchange(current, cell), cell)) {
                piece->Start(event);
            }
        }
        co_yield walk.Current();
    }

    piece->SetHasMove(true);
    // Cell and position are settled before the last reactions are awaited, so these find the piece
    // already at its destination.
    piece->SetCell(to);
    piece->UpdatePositionFromCell(*board);

    CellList crossed = manager.GetCrossedCells(board->CellToWorldCentered(current), piece->WorldPosition());
    // The samples are a whole unit apart, so they can stop short of the end of a slanted line.
    if (current != to && std::ranges::count(crossed, to) == 0) {
        crossed.push_back(to);
    }
    for (const Vec3i& cell : crossed) {
        for (const Routine& event : StepEvents(movement, std::exchange(current, cell), cell)) {
            co_await event;
        }
    }
    co_await TellCell(movement, Crossing::Enter, to, Audience::Everyone);
}

}  // namespace

Routine BoardPieceInteractorManager::UpdateInteractors(Handle<BoardPiece> piece, Vec3i from, Vec3i to) const
{
    // A free coroutine holds its own copy of the manager, where a member coroutine would hold only
    // a pointer to it.
    return Carry(*this, std::move(piece), board, from, to);
}

PieceList BoardPieceInteractorManager::GetVisiblePieces() const
{
    PieceList pieces = board->GetPieces(false);
    if (const BoardController* controller = board->Controller()) {
        std::erase(pieces, Handle(controller->CurrentPiece()));
    }
    return pieces;
}

CellList BoardPieceInteractorManager::GetCrossedCells(Vec3 from, Vec3 to) const
{
    CellList cells;
    // Equal points would give a length of zero, by which the loop divides.
    if (Approximately(from, to)) {
        return cells;
    }
    const float length = glm::distance(from, to);
    for (float travelled = 0.0F; travelled <= length; travelled += 1.0F) {
        const Vec3i cell = board->WorldToCell(from + (to - from) * (travelled / length));
        if (cells.empty() || cells.back() != cell) {
            cells.push_back(cell);
        }
    }
    return cells;
}

}  // namespace VEXO::Castellune
