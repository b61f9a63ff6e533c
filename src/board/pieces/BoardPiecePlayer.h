// The hero, and the service through which others find it.
#pragma once

#include "board/pieces/SavedBoardPiece.h"
#include "core/injection/ServiceInstaller.h"

namespace VEXO::Castellune {

class PlayerPieceSystem;

/// Of all the boards, only the one that the hero stands on starts a session.
class BoardPiecePlayer final : public SavedBoardPiece {
public:
    static void Describe(TypeBuilder<BoardPiecePlayer>& type);

    BoardPiecePlayer() : SavedBoardPiece("Player") {}

    void SetValidatedPosition(Vec3 position);
    void OnAfterLoad() override;

    Event<BoardPiecePlayer&> onValidatedPositionChanged;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void ChooseStartBoard();

    Handle<PlayerPieceSystem> boardPiecePlayerSystem;
};

class PlayerPieceSystem final : public Component {
public:
    static void Describe(TypeBuilder<PlayerPieceSystem>& type);

    BoardPiecePlayer* Player() const { return player; }
    void Register(BoardPiecePlayer& hero);
    void Unregister(BoardPiecePlayer& hero);

    Event<BoardPiecePlayer&> onPlayerSet;
    Event<BoardPiecePlayer&> onPlayerUnset;
    Event<BoardPiecePlayer&> onPlayerValidatedPositionChanged;

private:
    Handle<BoardPiecePlayer> player;
};

class PlayerPieceSystemInstaller final : public ServiceInstaller<PlayerPieceSystem> {
public:
    static void Describe(TypeBuilder<PlayerPieceSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
