#pragma once

#include "world/pickups/animators/FlightAnimator.h"

namespace VEXO {
class InventorySystem;
}

namespace VEXO::Castellune {

class BoardJail;
class ChessPiece;
class ChessPieceMenuView;
class ChessPieceView;

/// The figure freed from a jail rejoices in front of the camera, and then flies to its place in the tray.
class BoardPieceItemChessAnimator final : public FlightAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceItemChessAnimator>& type);

    Routine PickUp(Handle<BoardPieceItem> pieceItem) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine Free(Handle<BoardJail> jail, Asset<ChessPiece> piece, Handle<ChessPieceView> entry);
    Routine Rejoice(Handle<Transform> prisoner, Handle<ChessPieceView> entry);
    Routine Arrive(Asset<ChessPiece> piece, Handle<ChessPieceView> entry);
    void ShowTrail(bool shown) const;

    Handle<InventorySystem> inventorySystem;
    Handle<ChessPieceMenuView> chessPieceMenuView;
    Handle<ParticleSystem> explosion;
    /// A template, which the start replaces by its copy.
    Handle<ParticleSystem> trail;
    Vec3 appearExplosionOffset{0.0F};
    Vec3 disappearOffset{0.0F};
    Asset<Audio::AudioEvent> audioChessPiece;
    Asset<Audio::AudioEvent> audioChessPieceGo;
    Asset<Audio::AudioEvent> audioChessPieceCounter;

    /// What the trail follows.
    Handle<Transform> prisonnerTrail;
};

}  // namespace VEXO::Castellune
