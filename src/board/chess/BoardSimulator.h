// A flat copy of a board, on which moves can be tried without touching the scene.
#pragma once

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "board/model/IBoard.h"

namespace VEXO::Castellune {

class BoardPieceSimulator;

/// Once made, it may go to another thread, as long as only its simulated pieces and its cells are asked about: the
/// grid, world points and real pieces belong to the scene.
class BoardSimulator final : public Object, public IBoard {
public:
    /// A real board is copied, with its sub-boards' pieces. Another simulator lends its simulated pieces, so it has to
    /// outlive this one: moving one shows in both, while removing one does not. Without a source it is empty.
    explicit BoardSimulator(IBoard* source);
    BoardSimulator(const BoardSimulator&) = delete;
    ~BoardSimulator() override;

    engine::Grid* Grid() const override;
    IBoard* GetSelf() override { return this; }
    bool ContainsCell(Vec3 position, bool includeSubBoards) const override;
    bool IsNavigableCell(Vec3 position, bool includeSubBoards) const override;
    bool IsNavigableCell(Vec3i cell, bool includeSubBoards) const override;

    const PieceList& Pieces() const override { return pieces; }
    void AddPiece(BoardPiece* piece) override;
    void RemovePiece(BoardPiece* piece) override;
    bool ContainsPiece(const BoardPiece* piece) const override;
    IBoard* GetContainer(const BoardPiece* piece, bool includeSubBoards) override;
    using IBoard::GetPiece;
    using IBoard::GetPieces;
    BoardPiece* GetPiece(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const override;
    PieceList GetPieces(bool includeSubBoards, const BoardPieceType* type = nullptr) const override;
    PieceList GetPieces(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const override;

    /// Promotion squares are not simulated.
    const std::vector<IBoardPiece*>& PiecesBase() const { return piecesBase; }
    void AddPieceBase(IBoardPiece* piece) override;
    void RemovePieceBase(const IBoardPiece* piece) override;
    bool ContainsPieceBase(const IBoardPiece* piece) const override;
    IBoard* GetContainer2(const IBoardPiece* piece, bool includeSubBoards) override;
    using IBoard::GetPieceBase;
    IBoardPiece* GetPieceBase(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const override;
    std::vector<IBoardPiece*> GetPiecesBase(bool includeSubBoards, const BoardPieceType* type = nullptr) const override;
    std::vector<IBoardPiece*> GetPiecesBase(Vec3i cell, bool includeSubBoards,
                                            const BoardPieceType* type = nullptr) const override;

private:
    void CopyBoard(Board& board);
    void Simulate(BoardPiece& piece);

    Handle<IBoard> boardSource;
    PieceList pieces;
    std::vector<std::pair<Handle<BoardPiece>, std::unique_ptr<BoardPieceSimulator>>> pieceSimulators;
    std::vector<IBoardPiece*> piecesBase;
    std::shared_ptr<const std::unordered_set<Vec3i>> mapCells;
};

}  // namespace VEXO::Castellune
