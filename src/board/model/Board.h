// An area of square cells on which pieces stand. docs/boards.md shows how one is laid out in a scene.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "board/model/IBoard.h"
#include "core/objects/IDependencies.h"
#include "engine/input/PointerEvents.h"

namespace VEXO::Castellune {

/// A snapshot of a board's own pieces.
struct BoardData {
    PieceList pieces;
};

/// Boards nest. A composite sub-board is part of its parent: it shares its grid, adds to its cells, and is always
/// searched for pieces. Any other sub-board is a board of its own.
class Board final : public Component, public IBoard, public IDependencies, public IPointerDownHandler {
public:
    using BoardList = std::vector<Handle<Board>>;

    static void Describe(TypeBuilder<Board>& type);

    BoardController* Controller() const { return boardController; }
    BoardRenderer* Renderer() const { return boardRenderer; }
    /// That of the nearest board upwards that is not composite.
    engine::Grid* Grid() const override;
    Board* GetSelf() override;

    Board* Root() const { return root; }
    Board* Parent() const { return parent; }
    bool IsRoot() const { return root == this; }
    const BoardList& SubBoards() const { return subBoards; }
    /// The children of "Layers". A piece's object sits under the one named after its layer.
    const std::vector<Handle<Transform>>& PiecesContainers() const { return piecesContainers; }
    /// Whether only composite boards lead down to `board`.
    bool IsSubBoardComposite(const Board* board) const;

    bool IsInterior() const { return interior; }
    bool Composite() const { return composite; }
    void SetComposite(bool value);
    bool Navigable() const { return navigable; }
    /// A composite board ignores the value and copies its parent's.
    void SetNavigable(bool value);

    /// The navigable area: that of the navigation layer and, unless the board is composite, of all merged into it.
    Collider2D* Navigation() const { return navigation; }
    /// Takes the collider of the navigation layer.
    void SetNavigation(Collider2D* layerCollider);
    Collider2D* Cells() const { return cells; }
    void SetCells(Collider2D* collider);
    Collider2D* Obstacles() const { return obstacles; }
    void SetObstacles(Collider2D* collider);

    bool ContainsCell(Vec3 position, bool includeSubBoards) const override;
    /// The cell forms never look into sub-boards.
    bool ContainsCell(Vec3i cell, bool includeSubBoards) const;
    bool ContainsCell(int x, int y, bool includeSubBoards) const;
    bool IsNavigableCell(Vec3 position, bool includeSubBoards) const override;
    bool IsNavigableCell(Vec3i cell, bool includeSubBoards) const override;
    bool IsNavigableCell(int x, int y, bool includeSubBoards) const;
    /// The first board, from this one down, whose cells hold the point.
    Board* GetContainer(Vec3 position, bool includeSubBoards);

    /// The board's cells within the bounds, column by column; without bounds, all of them. A cell box is taken as
    /// `BoundsIntUtils` makes it, around the cell in its middle.
    CellList GetCells() const;
    CellList GetCells(const BoundsInt& inBounds) const;
    std::vector<Vec3> GetCellPositions() const;
    std::vector<Vec3> GetCellPositions(const BoundsInt& inBounds) const;
    std::vector<Vec3> GetCellPositions(const Bounds& bounds) const;
    std::vector<Vec3> GetCellCenteredPositions() const;
    std::vector<Vec3> GetCellCenteredPositions(const BoundsInt& inBounds) const;
    std::vector<Vec3> GetCellCenteredPositions(const Bounds& bounds) const;
    /// All the cells as a set that never changes. It is made again only after the board's shape has changed.
    std::shared_ptr<const std::unordered_set<Vec3i>> CellSnapshot() const;

    /// A piece that was destroyed while registered reads null here; the queries skip it.
    const PieceList& Pieces() const override { return pieces; }
    /// Throws `ArgumentError` when this very board already holds the piece.
    void AddPiece(BoardPiece* piece) override;
    /// Throws `ArgumentError` unless `ContainsPiece`.
    void RemovePiece(BoardPiece* piece) override;
    bool ContainsPiece(const BoardPiece* piece) const override;
    Board* GetContainer(const BoardPiece* piece, bool includeSubBoards) override;

    /// These give active pieces only. For `GetPiece` the first match decides, even when it is inactive.
    using IBoard::GetPiece;
    using IBoard::GetPieces;
    BoardPiece* GetPiece(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const override;
    PieceList GetPieces(bool includeSubBoards, const BoardPieceType* type = nullptr) const override;
    PieceList GetPieces(Vec3i cell, bool includeSubBoards, const BoardPieceType* type = nullptr) const override;
    /// Adds to `group` the pieces, not yet in it, that carry one of the tags.
    void GetFellows(PieceList& group, bool includeSubBoards, const std::vector<std::string>& fellows) const;

    BoardData Obtain() const { return {pieces}; }
    /// Raises no event.
    void Load(const BoardData& data) { pieces = data.pieces; }

    /// Leaves interiors alone.
    void Show(bool value, bool includeSubBoards, const BoardList& except = {});
    void SetAlpha(float alpha, bool includeSubBoards, const BoardList& except = {});

    /// The authoring steps, which loading a scene runs.
    void CheckDependencies() override;
    void RefreshDependencies() override;
    void RefreshHierarchy(bool includeSubBoards, ChangeList* changes = nullptr);
    void AddBoard(Board* subBoard);
    void RemoveBoard(Board* subBoard);
    void SetParentBoard(Board* board);
    void SetRootBoard(Board* board, ChangeList* changes = nullptr);
    void CleanSubBoards();

    void OnPointerDown(const PointerEvent& event) override;

    /// With the world point, at z = 0.
    Event<Board&, Vec3> CellTouched;
    Event<Board&, Vec3> CellDoubleTouched;
    /// With the parent and the sub-board.
    Event<Board&, Board&> BoardAdded;
    Event<Board&, Board&> BoardRemoved;
    Event<Board&, BoardPiece&> PieceAdded;
    /// Raised on the board that was asked, with the board that held the piece.
    Event<Board&, BoardPiece&> PieceRemoved;

private:
    friend class BoardCollider;

    static constexpr std::string_view LayersName = "Layers";

    /// Enough of one collider to tell that it has changed.
    struct ShapePart {
        std::int64_t id;
        std::uint32_t revision;
        Bounds bounds;

        bool operator==(const ShapePart&) const = default;
    };

    void OnLoaded() override;
    void OnAllLoaded() override;
    void OnCreated() override;

    void RefreshNavigation();
    void RefreshParent(ChangeList* changes);
    bool RefreshContainers();
    bool RefreshPieces(ChangeList* changes);
    bool RefreshSubBoards(ChangeList* changes);

    /// The direct sub-boards that a query looks into.
    std::vector<Board*> Searched(bool includeSubBoards) const;

    Handle<BoardController> boardController;
    Handle<BoardRenderer> boardRenderer;
    Handle<engine::Grid> grid;
    Handle<Collider2D> navigation;
    /// The navigation layer's own collider.
    Handle<Collider2D> navigationComposite;
    Handle<Collider2D> cells;
    Handle<Collider2D> obstacles;
    Handle<Transform> subBoardsContainer;
    std::vector<Handle<Transform>> piecesContainers;
    Handle<Board> root;
    Handle<Board> parent;
    BoardList subBoards;
    PieceList pieces;
    bool composite = false;
    bool navigable = true;
    bool interior = false;

    mutable std::shared_ptr<const std::unordered_set<Vec3i>> snapshot;
    mutable std::vector<ShapePart> snapshotShape;
};

}  // namespace VEXO::Castellune
