// Flies the child's army from the tray onto a battle board.
#pragma once

#include "board/Fwd.h"

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class ChessPieceMenuView;

class BoardPiecePoper final : public Component {
public:
    static void Describe(TypeBuilder<BoardPiecePoper>& type);

    /// One after the other, each to where it stands. They cheer until a second after the last has taken off.
    Routine PopPieces(Handle<Board> board, PieceList pieces);
    /// Ends as the flight begins. A piece whose kind the tray lacks is left as it is.
    Routine PopPiece_LL(Handle<Board> board, Handle<BoardPiece> piece);

private:
    Asset<Audio::AudioEvent> audioPop;
    Handle<Audio::AudioSystem> audio;
    Handle<ChessPieceMenuView> pieceMenu;
};

}  // namespace VEXO::Castellune
