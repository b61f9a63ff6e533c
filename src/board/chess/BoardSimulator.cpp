/*
 * Answers board questions from copied lists, so that a trial can add or drop pieces while the
 * scene's board keeps its own list. Two lists run side by side: `pieces` holds the real pieces and
 * `piecesBase` the simulated ones, while `pieceSimulators` ties the two together and owns the
 * copies made here. The constructor fills them, and the queries then filter one list or the other
 * through `Matching`. Questions about the grid and world points go on to the source, while those
 * about a cell's navigability are answered from the snapshot.
 */
#include "board/chess/BoardSimulator.h"

#include "board/chess/BoardPieceSimulator.h"
#include "board/chess/ChessPieceKinds.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"

namespace VEXO::Castellune {
namespace {

// Keeps the list's order and skips null entries. An absent cell means that every cell will do.
template <class List>
List Matching(const List& pieces, std::optional<Vec3i> cell, const BoardPieceType* type)
{
    List found;
    for (const auto& piece : pieces) {
        if (piece && (!cell || piece->Cell() == *cell) && piece->IsOfType(type)) {
            found.push_back(piece);
        }
    }
    return found;
}

template <class List>
List::value_type FirstOf(const List& pieces)
{
    return pieces.empty() ? nullptr : pieces.front();
}

}  // namespace

BoardSimulator::BoardSimulator(IBoard* source)
{
    if (auto* other = dynamic_cast<BoardSimulator*>(source)) {
        boardSource = other;
        // Pointers are copied here, not pieces: the other simulator goes on owning them, and
        // `pieces` and `pieceSimulators` stay empty. Erasing from this list therefore leaves the
        // other's list alone.
        piecesBase = other->piecesBase;
        mapCells = other->mapCells;
    } else if (auto* board = dynamic_cast<Board*>(source)) {
        CopyBoard(*board);
    }
}

BoardSimulator::~BoardSimulator() = default;

void BoardSimulator::CopyBoard(Board& board)
{
    boardSource = &board;
    // Without a snapshot `mapCells` stays null, and `IsNavigableCell` for a cell then answers
    // false throughout.
    if (const Board* whole = board.GetSelf(); whole->Navigable()) {
        mapCells = whole->CellSnapshot();
    }
    pieces = board.GetPieces(true);
    for (BoardPiece* piece : pieces) {
        // A promotion square stays in `pieces`, but gets no copy and so is missing from
        // `piecesBase`.
        if (piece->PieceName() != PromotionPieceName) {
            Simulate(*piece);
        }
    }
}

void BoardSimulator::Simulate(BoardPiece& piece)
{
    // One copy for each real piece: a repeated call adds nothing. `RemovePiece` nulls the entry's
    // link, so adding a removed piece again makes a fresh copy.
    if (std::ranges::none_of(pieceSimulators, [&](const auto& entry) { return entry.first == &piece; })) {
        pieceSimulators.emplace_back(&piece, std::make_unique<BoardPieceSimulator>(piece));
        piecesBase.push_back(pieceSimulators.back().second.get());
    }
}

Grid* BoardSimulator::Grid() const
{
    return boardSource->Grid();
}

bool BoardSimulator::ContainsCell(Vec3 position, bool includeSubBoards) const
{
    return boardSource->ContainsCell(position, includeSubBoards);
}

bool BoardSimulator::IsNavigableCell(Vec3 position, bool includeSubBoards) const
{
    return boardSource->IsNavigableCell(position, includeSubBoards);
}

bool BoardSimulator::IsNavigableCell(Vec3i cell, bool) const
{
    return mapCells && mapCells->contains(cell);
}

void BoardSimulator::AddPiece(BoardPiece* piece)
{
    Simulate(*Handle(piece));
    pieces.emplace_back(piece);
}

void BoardSimulator::RemovePiece(BoardPiece* piece)
{
    // One listing is erased, the first, and a piece that is not listed is passed over.
    if (const auto listed = std::ranges::find(pieces, Handle(piece)); listed != pieces.end()) {
        pieces.erase(listed);
    }
    for (auto& [real, simulated] : pieceSimulators) {
        if (real == piece) {
            RemovePieceBase(simulated.get());
            // The copy is kept, since a simulator made from this one may still list it.
            real = nullptr;
        }
    }
}

bool BoardSimulator::ContainsPiece(const BoardPiece* piece) const
{
    return piece != nullptr && std::ranges::any_of(pieces, [piece](const auto& held) { return held == piece; });
}

IBoard* BoardSimulator::GetContainer(const BoardPiece* piece, bool)
{
    return ContainsPiece(piece) ? this : nullptr;
}

BoardPiece* BoardSimulator::GetPiece(Vec3i cell, bool, const BoardPieceType* type) const
{
    return FirstOf(Matching(pieces, cell, type));
}

PieceList BoardSimulator::GetPieces(bool, const BoardPieceType* type) const
{
    return Matching(pieces, std::nullopt, type);
}

PieceList BoardSimulator::GetPieces(Vec3i cell, bool, const BoardPieceType* type) const
{
    return Matching(pieces, cell, type);
}

void BoardSimulator::AddPieceBase(IBoardPiece* piece)
{
    if (!ContainsPieceBase(piece)) {
        piecesBase.push_back(piece);
    }
}

void BoardSimulator::RemovePieceBase(const IBoardPiece* piece)
{
    std::erase(piecesBase, piece);
}

bool BoardSimulator::ContainsPieceBase(const IBoardPiece* piece) const
{
    return std::ranges::find(piecesBase, piece) != piecesBase.end();
}

IBoard* BoardSimulator::GetContainer2(const IBoardPiece* piece, bool)
{
    return ContainsPieceBase(piece) ? this : nullptr;
}

IBoardPiece* BoardSimulator::GetPieceBase(Vec3i cell, bool, const BoardPieceType* type) const
{
    return FirstOf(Matching(piecesBase, cell, type));
}

std::vector<IBoardPiece*> BoardSimulator::GetPiecesBase(bool, const BoardPieceType* type) const
{
    return Matching(piecesBase, std::nullopt, type);
}

std::vector<IBoardPiece*> BoardSimulator::GetPiecesBase(Vec3i cell, bool, const BoardPieceType* type) const
{
    return Matching(piecesBase, cell, type);
}

}  // namespace VEXO::Castellune
