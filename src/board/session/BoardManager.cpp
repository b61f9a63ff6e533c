/*
 * Keeps the boards of a scene, pairs them with their controllers, and moves play between them in a
 * single flow that looks the controllers up in that map. The stack of boards is separate: neither
 * registration nor the flow changes it.
 */
#include "board/session/BoardManager.h"

#include "board/model/Board.h"
#include "board/session/BoardController.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardManager::Describe(TypeBuilder<BoardManager>& type)
{
    type.Base<Component>();
}

void BoardManager::Add(Board* board)
{
    const Handle added = boards.emplace_back(board);
    // A board without a controller is listed but gets no map entry, so the flow passes over it.
    if (added->Controller() != nullptr && !boardControllerMap.emplace(added, added->Controller()).second) {
        throw ArgumentError("The board '" + added->object().name + "' has already been added.");
    }
}

void BoardManager::Remove(Board* board)
{
    if (const auto listed = std::ranges::find(boards, Handle(board)); listed != boards.end()) {
        boards.erase(listed);
    }
    boardControllerMap.erase(board);
}

BoardController* BoardManager::GetController(Board* board) const
{
    const auto entry = boardControllerMap.find(board);
    return entry != boardControllerMap.end() ? entry->second.get() : nullptr;
}

void BoardManager::SetBoard(Board* board)
{
    // Drops whatever was stacked and leaves this board as the sole entry.
    stack.assign(1, board);
}

void BoardManager::PushBoard(Board* board)
{
    stack.emplace_back(board);
}

Board* BoardManager::PopBoard()
{
    // Peeking first makes an empty stack throw before pop_back, which is undefined on an empty
    // vector.
    Board* top = PeekBoard();
    stack.pop_back();
    return top;
}

Board* BoardManager::PeekBoard() const
{
    if (stack.empty()) {
        throw InvalidOperationError("The stack of boards is empty.");
    }
    return stack.back();
}

Task BoardManager::StartFlowRoutine(Board* board, Board* oldBoard)
{
    flow.Stop();
    flow = Start(FlowRoutine(board, oldBoard));
    return flow;
}

Routine BoardManager::FlowRoutine(Handle<Board> board, Handle<Board> oldBoard)
{
    if (const Handle old = GetController(oldBoard)) {
        co_await Start(old->SetDown());
    }
    // No SetUp runs here, so the new board must already be listening for touches.
    if (const Handle next = GetController(board)) {
        co_await next->Play();
        co_await next->SetDown();
    }
}

void BoardSystemInstaller::Describe(TypeBuilder<BoardSystemInstaller>& type)
{
    type.Base<Installer>().Field("boardManager", &BoardSystemInstaller::service);
}

}  // namespace VEXO::Castellune
