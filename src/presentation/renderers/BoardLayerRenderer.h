// One layer of one board: its tiles, and the sorting and alpha of the objects that stand on it.
#pragma once

#include "board/Fwd.h"
#include "core/objects/IDependencies.h"
#include "engine/graphics/Sorting.h"

namespace engine {
class Tile;
class Tilemap;
class TilemapRenderer;
}  // namespace engine

namespace VEXO::Castellune {

class BoardLayer;
class BoardObjectRenderer;

class BoardLayerRenderer final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardLayerRenderer>& type);

    BoardLayer* Layer() const { return layer; }
    engine::Tilemap* Tilemap();
    engine::TilemapRenderer* TilemapRenderer() const { return tilemapRenderer; }
    const std::vector<Handle<BoardObjectRenderer>>& ObjectRenderers() const { return objectRenderers; }

    bool Visible() const;
    /// Hides the objects and the collider too, except on the navigation layer.
    void SetVisible(bool value);
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    /// Makes this the renderer of a layer, and gives the board the collider that the layer's role calls for.
    void SetUp(BoardLayer* newLayer);

    /// Does not refuse a duplicate. `changes`, when given, receives every object that this changed.
    void AddObjectRenderer(BoardObjectRenderer* objectRenderer, ChangeList* changes = nullptr);
    void RemoveObjectRenderer(const BoardObjectRenderer* objectRenderer);
    /// The first registered that stands exactly there, or on the cell's centre; else null.
    BoardObjectRenderer* GetObjectRenderer(Vec3 position) const;
    BoardObjectRenderer* GetObjectRenderer(Vec3i cell) const;
    bool ContainsObjectRenderer(const BoardObjectRenderer* objectRenderer) const;
    bool ContainsObjectRenderer(Vec3 position) const { return GetObjectRenderer(position) != nullptr; }
    bool ContainsObjectRenderer(Vec3i cell) const { return GetObjectRenderer(cell) != nullptr; }

    /// Sorts only when the layer asset has changed since the last time.
    void UpdateSorting();
    void SetSorting();
    /// A layer's order within the band of 1000 that the board's depth gives it.
    int GetNormalizedSortingOrder() const { return GetNormalizedSortingOrder(layer); }
    int GetNormalizedSortingOrder(const BoardLayer* anyLayer) const;

    Vec3i WorldToCell(Vec3 position) const;
    Vec3 CellToWorld(Vec3i cell) const;
    Vec3 CellToWorldCentered(Vec3i cell) const;
    Vec3 NormalizeWorld(Vec3 position) const;

    Tile* GetTile(Vec3i cell);
    template <class T>
    T* GetTile(Vec3i cell)
    {
        return dynamic_cast<T*>(GetTile(cell));
    }
    void SetTile(Vec3i cell, Tile* tile);
    /// Removes the tiles and destroys the objects.
    void Clear();
    /// Empties the cells whose tile asset is gone.
    void Clean();

    void CheckDependencies() override;
    void RefreshDependencies() override;
    bool MissingDependencies() const { return !boardRenderer || !tilemapRenderer; }
    /// Registers anew the active object renderers below this object.
    void RefreshHierarchy(ChangeList* changes);

private:
    struct Sorting {
        SortingLayer layer;
        int order;
        bool operator==(const Sorting&) const = default;
    };

    void OnLoaded() override;
    void OnAllLoaded() override;
    void OnCreated() override;
    void OnLateUpdate() override;

    Sorting WantedSorting() const;
    void SortTilemap();
    void GiveBoardItsCollider();
    void HideIfNavigation();

    Handle<BoardRenderer> boardRenderer;
    Asset<BoardLayer> layer;
    Handle<engine::Tilemap> tilemap;
    Handle<engine::TilemapRenderer> tilemapRenderer;
    std::vector<Handle<BoardObjectRenderer>> objectRenderers;
    std::optional<Sorting> appliedSorting;
    float alpha = 1.0F;
    bool first = true;
};

}  // namespace VEXO::Castellune
