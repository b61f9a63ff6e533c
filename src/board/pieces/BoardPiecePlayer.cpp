/*
 * Restores the hero's confirmed position, chooses the board that starts a session, and makes the
 * hero known through a service. The board is chosen on creation, and again after a load if the
 * hero was created by then. The service passes on the hero's position event, so its listeners need
 * not follow the hero itself.
 */
#include "board/pieces/BoardPiecePlayer.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/session/BoardController.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"

namespace VEXO::Castellune {

void BoardPiecePlayer::Describe(TypeBuilder<BoardPiecePlayer>& type)
{
    type.Base<Component>().Inject(&BoardPiecePlayer::boardPiecePlayerSystem);
    DescribeFields(type);
}

void BoardPiecePlayer::SetValidatedPosition(Vec3 position)
{
    // The new position is stored before the event, so listeners read the new value. A nearly equal
    // one is stored too, but raises nothing.
    if (!Approximately(std::exchange(validatedPosition, position), position)) {
        onValidatedPositionChanged.Raise(*this);
    }
}

void BoardPiecePlayer::OnCreated()
{
    boardPiecePlayerSystem->Register(*this);
    ChooseStartBoard();
}

void BoardPiecePlayer::OnEnabled()
{
    boardPiecePlayerSystem->Register(*this);
}

void BoardPiecePlayer::OnDestroyed()
{
    if (boardPiecePlayerSystem) {
        boardPiecePlayerSystem->Unregister(*this);
    }
}

void BoardPiecePlayer::OnAfterLoad()
{
    if (!originalPositionInitialized) {
        return;
    }
    transform().SetPosition(validatedPosition);
    // Before creation there is no need to choose, as `OnCreated` does so later, from the position
    // restored above.
    if (IsCreated()) {
        ChooseStartBoard();
    }
}

void BoardPiecePlayer::ChooseStartBoard()
{
    // Every board is first told not to start and loses the hero, so that a choice made earlier
    // leaves nothing behind.
    for (Board* board : GetScenes().FindAll<Board>()) {
        if (board->Controller() != nullptr) {
            board->Controller()->SetSetUpAtStart(false);
        }
        if (board->ContainsPiece(boardPiece)) {
            board->RemovePiece(boardPiece);
        }
    }
    Board* start = Settle();
    // A board without a session is played by the nearest one above it that has one.
    while (start != nullptr && start->Controller() == nullptr && start->Parent() != nullptr) {
        // If the hero's board and its parent have no session but the grandparent does, the walk
        // ends at the grandparent. With no session anywhere, it ends at the topmost board, which
        // still gets the piece.
        start = start->Parent();
    }
    if (start == nullptr) {
        return;
    }
    if (start->Controller() != nullptr) {
        start->Controller()->SetSetUpAtStart(true);
    }
    if (!start->ContainsPiece(boardPiece)) {
        start->AddPiece(boardPiece);
    }
}

void PlayerPieceSystem::Describe(TypeBuilder<PlayerPieceSystem>& type)
{
    type.Base<Component>().Property("player", &PlayerPieceSystem::Player);
}

void PlayerPieceSystem::Register(BoardPiecePlayer& hero)
{
    player = &hero;
    // Raised on each registration, so the same hero can be announced more than once.
    onPlayerSet.Raise(hero);
    hero.onValidatedPositionChanged.AddOnce(
        this, [this](BoardPiecePlayer& moved) { onPlayerValidatedPositionChanged.Raise(moved); });
}

void PlayerPieceSystem::Unregister(BoardPiecePlayer& hero)
{
    // A hero that another has replaced must not clear its successor, though its departure is
    // announced all the same.
    if (player == &hero) {
        hero.onValidatedPositionChanged.Remove(this);
        player = nullptr;
    }
    onPlayerUnset.Raise(hero);
}

void PlayerPieceSystemInstaller::Describe(TypeBuilder<PlayerPieceSystemInstaller>& type)
{
    type.Base<Installer>().Field("playerSystem", &PlayerPieceSystemInstaller::service);
}

}  // namespace VEXO::Castellune
