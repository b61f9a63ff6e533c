// A scene's registry of boards, with a flow that hands play from one board to another.
#pragma once

#include <map>
#include <vector>

#include "board/Fwd.h"
#include "core/injection/ServiceInstaller.h"

namespace VEXO::Castellune {

class BoardManager final : public Component {
public:
    static void Describe(TypeBuilder<BoardManager>& type);

    /// Throws `ArgumentError` when the board is already registered with a session.
    void Add(Board* board);
    void Remove(Board* board);
    BoardController* GetController(Board* board) const;

    void SetBoard(Board* board);
    void PushBoard(Board* board);
    /// These two throw `InvalidOperationError` on an empty stack.
    Board* PopBoard();
    Board* PeekBoard() const;

    /// Stops the previous flow.
    Task StartFlowRoutine(Board* board, Board* oldBoard);
    /// Sets the old board down, then plays the new one and sets it down. A board without a session is skipped.
    Routine FlowRoutine(Handle<Board> board, Handle<Board> oldBoard);

private:
    std::vector<Handle<Board>> boards;
    std::vector<Handle<Board>> stack;
    std::map<Handle<Board>, Handle<BoardController>> boardControllerMap;
    Task flow;
};

class BoardSystemInstaller final : public ServiceInstaller<BoardManager> {
public:
    static void Describe(TypeBuilder<BoardSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
