// A way between chunks that only leads there.
#pragma once

#include "board/interactors/BoardPieceInteractor.h"

namespace VEXO::Castellune {

/// Entering its cell loads the chunk that the `WorldLoader` beside it names. Unlike the exit, it finishes nothing: a
/// child who walks back to an earlier chunk has not ended this one.
class WorldLoaderInteractor final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<WorldLoaderInteractor>& type);

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;
};

}  // namespace VEXO::Castellune
