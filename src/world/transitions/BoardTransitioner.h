#pragma once

#include "board/interactors/BoardPieceInteractor.h"

namespace VEXO::Audio {
class AudioSystem;
}

namespace VEXO::Castellune {

class BoardTransition;
class BoardTransitionFadeSystem;
class CameraSystem;

/// A doorway or a passage: it carries the hero who lands on it to another board, or to another cell of this one.
class BoardTransitioner final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<BoardTransitioner>& type);

    Board* BoardToEnter() const { return boardToEnter; }
    void SetBoardToEnter(Board* board);
    Vec3i NewPosition() const { return newPosition; }
    void SetNewPosition(Vec3i cell) { newPosition = cell; }

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;

private:
    void OnStart() override;

    Handle<BoardTransitionFadeSystem> boardFadeTransition;
    Handle<CameraSystem> cameraSystem;
    Handle<Audio::AudioSystem> audio;
    Asset<BoardTransition> transition;
    Handle<Board> boardToEnter;
    /// Otherwise the hero keeps its cell.
    bool useNewPosition = false;
    Vec3i newPosition;
    /// Enters the board that a composite `boardToEnter` is part of.
    bool useSelfBoard = true;
    /// Lets a map name the board and the cell at once, by an object that stands there.
    Handle<Transform> destination;
};

}  // namespace VEXO::Castellune
