// Controllers with the phases of a session that are not rulers, so that no session runs them by itself.
#pragma once

#include "board/session/IPlaySession.h"

namespace VEXO::Castellune {

class BoardObjectRenderer;
class CameraSystem;

class PhaseController : public Component,
                        public IBoardSetUpController,
                        public IBoardPlayController,
                        public IBoardSetDownController {
public:
    static void Describe(TypeBuilder<PhaseController>& type);

    /// These two wait a second.
    Routine SetUp(Handle<Board> board, Handle<BoardRenderer> renderer) override;
    Routine SetDown(Handle<Board> board, Handle<BoardRenderer> renderer) override;

    int maxTurns = 10;

protected:
    Handle<CameraSystem> cameraSystem;
};

/// The first tap on a drawn object selects it, and later taps on open ground draw it there. The P key pauses.
class FreeMovementController final : public PhaseController {
public:
    static void Describe(TypeBuilder<FreeMovementController>& type);

    Routine SetUp(Handle<Board> board, Handle<BoardRenderer> renderer) override;
    /// Sets the session down once `maxTurns` have been played.
    Routine Play(Handle<IPlaySession> playing, Handle<Board> board, Handle<BoardRenderer> renderer) override;
    Routine SetDown(Handle<Board> board, Handle<BoardRenderer> renderer) override;

private:
    void OnUpdate() override;

    Handle<BoardObjectRenderer> selected;
    int turns = 0;
    Handle<IPlaySession> session;
    /// The latest blink or move.
    Task animation;
};

/// Its passes last one frame.
class ItemCapture final : public PhaseController {
public:
    static void Describe(TypeBuilder<ItemCapture>& type);

    Routine Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> renderer) override;
};

/// Its passes last one second.
class AgentController final : public PhaseController {
public:
    static void Describe(TypeBuilder<AgentController>& type);

    Routine Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> renderer) override;
};

}  // namespace VEXO::Castellune
