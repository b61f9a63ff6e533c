// The way out of a chunk.
#pragma once

#include "board/interactors/BoardPieceInteractor.h"

namespace VEXO::Audio {
class AudioSystem;
}

namespace VEXO::Castellune {

class ChessAnalyticsMgr;
class WorldContext;

/// Entering its cell finishes the chunk, and loads the one that the `WorldLoader` beside it names.
class BoardWorldTransitioner final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<BoardWorldTransitioner>& type);

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;

private:
    Handle<Audio::AudioSystem> audio;
    Handle<WorldContext> currentWorld;
    Handle<ChessAnalyticsMgr> chessAnalyticsMgr;
};

}  // namespace VEXO::Castellune
