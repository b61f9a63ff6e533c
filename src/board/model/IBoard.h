// What real boards and simulated boards have in common, so that the chess rules run alike on both.
#pragma once

#include <vector>

#include "board/Fwd.h"

namespace VEXO::Castellune {

/// A piece query always looks into composite sub-boards, and into the others when `includeSubBoards` is true. A null
/// `type` matches every piece.
class IBoard {
public:
    virtual ~IBoard() = default;

    virtual engine::Grid* Grid() const = 0;
    /// The board that this one is merged into, or else itself.
    virtual IBoard* GetSelf() = 0;

    /// The cell's z is 0.
    Vec3i WorldToCell(Vec3 position) const;
    /// The cell's origin corner.
    Vec3 CellToWorld(Vec3i cell) const;
    Vec3 CellToWorldCentered(Vec3i cell) const;
    /// The centre of the cell that holds the point.
    Vec3 NormalizeWorld(Vec3 position) const;
    /// The box of the cells that world bounds touch, its last row and column included.
    BoundsInt CellsUnder(const Bounds& bounds) const;

    virtual bool ContainsCell(Vec3 position, bool includeSubBoards) const = 0;
    virtual bool IsNavigableCell(Vec3 position, bool includeSubBoards) const = 0;
    virtual bool IsNavigableCell(Vec3i cell, bool includeSubBoards) const = 0;

    /// The pieces registered on this very board, active or not.
    virtual const PieceList& Pieces() const = 0;
    virtual void AddPiece(BoardPiece* piece) = 0;
    virtual void RemovePiece(BoardPiece* piece) = 0;
    virtual bool ContainsPiece(const BoardPiece* piece) const = 0;
    virtual IBoard* GetContainer(const BoardPiece* piece, bool includeSubBoards) = 0;

    virtual BoardPiece* GetPiece(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const = 0;
    BoardPiece* GetPiece(Vec3 position, bool includeSubBoards, const BoardPieceType* type = nullptr) const;
    BoardPiece* GetPiece(int x, int y, bool includeSubBoards, const BoardPieceType* type = nullptr) const;
    virtual PieceList GetPieces(bool includeSubBoards, const BoardPieceType* type = nullptr) const = 0;
    virtual PieceList GetPieces(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const = 0;
    PieceList GetPieces(int x, int y, bool includeSubBoards, const BoardPieceType* type = nullptr) const;

    /// The same over simulated pieces. Only a simulator has any: a real board throws `NotSupportedError`.
    virtual void AddPieceBase(IBoardPiece* piece);
    virtual void RemovePieceBase(const IBoardPiece* piece);
    virtual bool ContainsPieceBase(const IBoardPiece* piece) const;
    virtual IBoard* GetContainer2(const IBoardPiece* piece, bool includeSubBoards);

    virtual IBoardPiece* GetPieceBase(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const;
    IBoardPiece* GetPieceBase(Vec3 position, bool includeSubBoards, const BoardPieceType* type = nullptr) const;
    IBoardPiece* GetPieceBase(int x, int y, bool includeSubBoards, const BoardPieceType* type = nullptr) const;
    virtual std::vector<IBoardPiece*> GetPiecesBase(bool includeSubBoards, const BoardPieceType* type = nullptr) const;
    virtual std::vector<IBoardPiece*> GetPiecesBase(Vec3i cell, bool includeSubBoards,
                                                    const BoardPieceType* type = nullptr) const;
};

}  // namespace VEXO::Castellune
