// What a piece other than the hero does when its turn comes.
#pragma once

#include "board/Fwd.h"

namespace VEXO::Castellune {

class IBoardPieceBehavior {
public:
    virtual ~IBoardPieceBehavior() = default;

    /// A behaviour that moves the piece yields its `BoardMove` last.
    virtual Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) = 0;
    virtual bool CanBehave(BoardPiece& piece, IBoard& board) = 0;
};

/// By itself it can always act, and lets one frame pass.
class BoardPieceBehaviorBase : public Component, public IBoardPieceBehavior {
public:
    static void Describe(TypeBuilder<BoardPieceBehaviorBase>& type);

    Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) override;
    bool CanBehave(BoardPiece& piece, IBoard& board) override;

    /// The kind of piece that the behaviour looks at; any, when unset.
    Asset<BoardPieceType> chessPieceType;
};

}  // namespace VEXO::Castellune
