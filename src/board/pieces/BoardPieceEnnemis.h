// The enemies whose place is saved, and their registry.
#pragma once

#include <vector>

#include "board/pieces/SavedBoardPiece.h"
#include "core/injection/ServiceInstaller.h"

namespace VEXO::Castellune {

class BoardPieceEnnemisSystem;

// An enemy that returns to its confirmed position after a load and, if active, joins its board
// again.
class BoardPieceEnnemis final : public SavedBoardPiece {
public:
    static void Describe(TypeBuilder<BoardPieceEnnemis>& type);

    BoardPieceEnnemis() : SavedBoardPiece("Enemy") {}

    // Only records the position. The transform is not touched until `OnAfterLoad`.
    void SetValidatedPosition(Vec3 position);
    void OnAfterLoad() override;

private:
    void OnEnabled() override;
    void OnDestroyed() override;

    Handle<BoardPieceEnnemisSystem> ennmisSystem;
    bool refreshPosition = false;
};

// Lists each enemy once, disabled ones included, from its first enabling until its destruction.
class BoardPieceEnnemisSystem final : public Component {
public:
    static void Describe(TypeBuilder<BoardPieceEnnemisSystem>& type);

    // Refers to the live list, so registering or unregistering an enemy while looping over it can
    // invalidate the loop.
    const std::vector<Handle<BoardPieceEnnemis>>& Ennemis() const { return ennemis; }
    void Register(BoardPieceEnnemis& enemy);
    void Unregister(BoardPieceEnnemis& enemy);
    /// Confirms where every enemy now stands.
    void RefreshEnnemisPositions();

private:
    std::vector<Handle<BoardPieceEnnemis>> ennemis;
};

class BoardPieceEnnemisSystemInstaller final : public ServiceInstaller<BoardPieceEnnemisSystem> {
public:
    static void Describe(TypeBuilder<BoardPieceEnnemisSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
