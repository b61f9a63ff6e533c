// The base of the rules that a play session runs. Rulers sit under their board's "Rulers" object.
#pragma once

#include "board/session/IPlaySession.h"

namespace VEXO::Castellune {

/// The session hosts and awaits these routines. Each base routine lets one frame pass.
class BoardRuler : public Component,
                   public IBoardSetUpController,
                   public IBoardPlayController,
                   public IBoardSetDownController {
public:
    static void Describe(TypeBuilder<BoardRuler>& type);

    BoardPieceType* ChessPieceType() const { return chessPieceType; }

    Routine SetUp(Handle<Board> board, Handle<BoardRenderer> renderer) override;
    /// One pass. A pass starts only while a touched point is queued.
    Routine Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> renderer) override;
    Routine SetDown(Handle<Board> board, Handle<BoardRenderer> renderer) override;

protected:
    Asset<BoardPieceType> chessPieceType;
    Asset<BoardPieceType> interactivePieceType;
};

}  // namespace VEXO::Castellune
