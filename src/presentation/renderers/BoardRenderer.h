// The drawing side of one board: its layers, and the objects that are registered on them.
#pragma once

#include "board/Fwd.h"
#include "core/objects/IDependencies.h"

namespace VEXO::Castellune {

class BoardLayer;
class BoardLayerRenderer;
class BoardObjectRenderer;

/// Sits beside the `Board`. Its layer renderers are the children of "Layers", each named after its `BoardLayer`.
class BoardRenderer final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardRenderer>& type);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    const std::vector<Handle<BoardLayerRenderer>>& LayerRenderers() const { return layerRenderers; }
    std::vector<BoardLayer*> Layers() const;
    /// Null when the board has no such layer.
    BoardLayerRenderer* GetLayerRenderer(const BoardLayer* layer) const;
    BoardLayerRenderer* GetLayerRenderer(std::string_view layerName) const;

    std::vector<BoardObjectRenderer*> GetObjectRenderers() const;
    /// The live list of one layer. From here to the queries within a layer, a missing layer throws `ArgumentError`.
    const std::vector<Handle<BoardObjectRenderer>>& GetObjectRenderers(const BoardLayer* layer) const;
    const std::vector<Handle<BoardObjectRenderer>>& GetObjectRenderers(std::string_view layer) const;
    void AddObjectRenderer(BoardObjectRenderer* objectRenderer, const BoardLayer* layer);
    void RemoveObjectRenderer(BoardObjectRenderer* objectRenderer, const BoardLayer* layer);
    bool ContainsObjectRenderer(const BoardObjectRenderer* objectRenderer, const BoardLayer* layer) const;
    /// What stands exactly there, or null. Sub-boards are searched in all their layers.
    BoardObjectRenderer* GetObjectRenderer(Vec3 position, const BoardLayer* layer, bool includeSubBoards) const;
    BoardObjectRenderer* GetObjectRenderer(Vec3i cell, const BoardLayer* layer, bool includeSubBoards) const;
    BoardObjectRenderer* GetObjectRenderer(Vec3 position, bool includeSubBoards) const;
    BoardObjectRenderer* GetObjectRenderer(Vec3i cell, bool includeSubBoards) const;

    /// The cells inside the collider of the layer "Ground".
    std::vector<Vec3i> GroundCells(bool includeSubBoards);
    std::vector<Vec3i> GroundCells(const BoundsInt& bounds, bool includeSubBoards);

    Board* GetBoard() const { return board; }
    std::vector<BoardRenderer*> SubBoardRenderers() const;
    bool IsRoot() const;
    BoardRenderer* Root() const;
    BoardRenderer* Parent() const;

    Vec3i WorldToCell(Vec3 position) const;
    Vec3 CellToWorld(Vec3i cell) const;
    Vec3 CellToWorldCentered(Vec3i cell) const;
    Vec3 NormalizeWorld(Vec3 position) const;

    /// Sorts again the layers whose asset has changed.
    void UpdateSorting();
    void SetSorting();
    void SetWholeHierarchySorting();

    void CheckDependencies() override;
    void RefreshDependencies() override;
    /// Takes every layer renderer below this object, those of sub-boards included.
    void RefreshLayers();
    void ReorderLayers();
    void RefreshLayersVisibility(const BoardLayer* layer, bool includeSubBoards);
    BoardLayerRenderer& AddLayerRenderer(BoardLayer* layer);
    /// The layer's object stays in the scene.
    BoardLayerRenderer& RemoveLayerRenderer(const BoardLayer* layer);
    /// Registers anew what stands on the layers. `changes`, when given, receives every object that this changed.
    void RefreshHierarchy(bool includeSubBoardRenderers, ChangeList* changes);

private:
    void OnLoaded() override;
    void OnAllLoaded() override;
    void OnCreated() override;
    void OnUpdate() override { UpdateSorting(); }

    void Subscribe();
    void OnPieceAdded(BoardPiece& piece);
    void OnPieceRemoved(Board& holder, BoardPiece& piece);
    BoardLayerRenderer& RequireLayer(const BoardLayer* layer) const;
    BoardObjectRenderer* FindInSubBoards(Vec3 position) const;
    void SetSortingDownwards();
    Collider2D& GroundCollider();
    std::vector<Vec3i> OwnGroundCells(const BoundsInt& bounds);

    Handle<Board> board;
    Handle<Transform> layerContainer;
    std::vector<Handle<BoardLayerRenderer>> layerRenderers;
    Asset<BoardLayer> groundLayer;
    float alpha = 1.0F;
    Handle<Collider2D> groundCollider;
};

}  // namespace VEXO::Castellune
