// What a play session and the rules played in it ask of each other.
#pragma once

#include <deque>

#include "board/Fwd.h"

namespace VEXO::Castellune {

class IPlaySession {
public:
    virtual ~IPlaySession() = default;

    virtual bool Paused() const = 0;
    /// These two stop and restart the scaled time of the whole game.
    virtual void PausePlaySession() = 0;
    virtual void ResumePlaySession() = 0;
    /// These two only change the state; the session acts on it between two passes.
    virtual void SetUpPlaySession() = 0;
    virtual void SetDownPlaySession() = 0;
    /// The touched world points, oldest first. A ruler takes out those it handles.
    virtual std::deque<Vec3>& Moves() = 0;
};

class IBoardSetUpController {
public:
    virtual ~IBoardSetUpController() = default;
    virtual Routine SetUp(Handle<Board> board, Handle<BoardRenderer> renderer) = 0;
};

class IBoardPlayController {
public:
    virtual ~IBoardPlayController() = default;
    virtual Routine Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> renderer) = 0;
};

class IBoardSetDownController {
public:
    virtual ~IBoardSetDownController() = default;
    virtual Routine SetDown(Handle<Board> board, Handle<BoardRenderer> renderer) = 0;
};

}  // namespace VEXO::Castellune
