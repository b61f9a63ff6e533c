// Anything that stands on a cell: chess pieces, items, doors, spikes. Boards register pieces, and rulers move them.
#pragma once

#include <string>
#include <vector>

#include "board/behaviors/BoardPieceBehaviorController.h"
#include "board/chess/BoardMove.h"
#include "board/pieces/IBoardPiece.h"
#include "core/objects/IDependencies.h"

namespace VEXO::Castellune {

class BoardPiece final : public Component, public IBoardPiece, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardPiece>& type);

    Vec3 WorldPosition() const override { return transform().Position(); }
    Vec3i GetCellFromPosition(const IBoard& board) const;
    Vec3i SetCellFromPosition(const IBoard& board, Vec3 position);
    Vec3i UpdateCellFromPosition(const IBoard& board);
    void UpdatePositionFromCell(const IBoard& board);

    void SetTraversable(bool value) { traversable = value; }
    void SetWalkable(bool value) { walkable = value; }
    bool Selected() const { return selected; }
    void SetSelected(bool value) { selected = value; }
    bool DisplayHints() const { return displayHint; }
    /// False also while a piece with a culling radius is out of view.
    bool Interactable() const { return interactable && !IsCulled(); }
    /// Pieces that share one of these tags act together, in view or not.
    const std::vector<std::string>& Fellows() const { return fellows; }

    /// When set, the piece acts only while the hero stands in it.
    BoardPieceSensor* Sensor() const { return sensor; }
    void SetSensor(BoardPieceSensor* value);
    BoardPieceAnimator* Animator() const { return animator; }
    const std::vector<Handle<BoardPieceInteractor>>& Interactors() const { return interactors; }
    /// Runs the interactors' reactions to being taken by `hunter`, one after the other.
    Routine OnEaten(Handle<BoardPiece> hunter, Handle<Board> board);

    ProviderList MoveProviders() const override;
    ProviderList AttakProviders() const override;
    /// These two ignore anything but a provider asset.
    void AddMoveProvider(IBoardPieceMoveProvider* provider) override;
    void AddAttakProvider(IBoardPieceMoveProvider* provider) override;

    BoardPieceBehaviorController& BehaviorController() { return behaviorController; }
    bool CanBehav(IBoard& board);
    /// Takes the piece's turn. The move it made, if any, is then in `BehaviorMoves`.
    Routine ComputeBehavior(Handle<IBoard> board);
    const std::vector<BoardMove>& BehaviorMoves() const { return behaviorsMoves; }

    /// Turns the piece into another kind, replacing all its children.
    void Configure(const BoardPieceConfig& config);

    void CheckDependencies() override {}
    void RefreshDependencies() override;
    void RefreshHierarchy(ChangeList* changes = nullptr);
    /// Its culling sphere.
    void DrawGizmo(Overlay& overlay) const;

private:
    friend class BoardPieceSimulator;

    void OnLoaded() override;
    void OnStart() override;

    void FindOwnParts();
    bool IsCulled() const;

    float cullingRadius = 0.0F;
    bool interactable = true;
    bool selected = false;
    bool displayHint = false;
    std::vector<std::string> fellows;
    Handle<BoardPieceSensor> sensor;
    Handle<BoardPieceAnimator> animator;
    std::vector<Asset<BoardPieceMoveProviderBase>> moveProvider;
    std::vector<Asset<BoardPieceMoveProviderBase>> attackProvider;
    std::vector<Handle<BoardPieceInteractor>> interactors;
    BoardPieceBehaviorController behaviorController;

    bool cullingInitialized = false;
    std::vector<BoardMove> behaviorsMoves;
};

}  // namespace VEXO::Castellune
