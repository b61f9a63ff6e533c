/*
 * Answers for one board which layers and objects it draws and what stands where, and passes alpha
 * and sorting on to its layers. Loading links the board and gathers the layer renderers; from then
 * on the board's piece events keep objects registered on the layer that each one names. Entries of
 * the layer list can be destroyed, so lookups check them for null. Questions that include
 * sub-boards are answered for this board first and then recurse through the renderers of the
 * boards below.
 */
#include "presentation/renderers/BoardRenderer.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "core/bounds/BoundsIntUtils.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardLayerRenderer.h"
#include "presentation/renderers/BoardObjectRenderer.h"

namespace VEXO::Castellune {
namespace {

// Accepts null so that the error messages below can be built for a missing layer too.
std::string NameOfLayer(const BoardLayer* layer)
{
    return layer != nullptr ? layer->name : "(none)";
}

/// Passes over the entries that have been destroyed.
template <class Action>
void ForEachLive(const std::vector<Handle<BoardLayerRenderer>>& layerRenderers, Action action)
{
    for (BoardLayerRenderer* layerRenderer : layerRenderers) {
        if (layerRenderer != nullptr) {
            action(*layerRenderer);
        }
    }
}

}  // namespace

void BoardRenderer::Describe(TypeBuilder<BoardRenderer>& type)
{
    type.Base<Component>()
        .Field("board", &BoardRenderer::board)
        .Field("layerContainer", &BoardRenderer::layerContainer)
        .Field("layerRenderers", &BoardRenderer::layerRenderers)
        .Field("groundLayer", &BoardRenderer::groundLayer)
        .Property("Alpha", &BoardRenderer::Alpha, &BoardRenderer::SetAlpha);
}

// RefreshDependencies has to come first, since it empties the list that is filled here. Only
// direct children of the container are looked at, which keeps out layers nested deeper, such as
// those of sub-boards; children without a layer renderer are skipped.
void BoardRenderer::OnLoaded()
{
    RefreshDependencies();
    if (layerContainer) {
        for (const SceneObject* child : layerContainer->object().Children()) {
            if (auto* layerRenderer = child->GetComponent<BoardLayerRenderer>()) {
                layerRenderers.emplace_back(layerRenderer);
            }
        }
    }
}

void BoardRenderer::OnAllLoaded()
{
    RefreshHierarchy(false, nullptr);
}

void BoardRenderer::OnCreated()
{
    CheckDependencies();
    Subscribe();
}

void BoardRenderer::CheckDependencies()
{
    RequireLink(layerContainer, "layerContainer in ", *this);
    RequireLink(board, "board in ", *this);
}

// Leaves the layer list empty. Whoever calls this must fill it again, as OnLoaded does from the
// container's children and RefreshLayers from everything below.
void BoardRenderer::RefreshDependencies()
{
    const SceneObject* layers = object().Find("Layers");
    layerContainer = layers != nullptr ? &layers->transform() : nullptr;
    board = GetComponent<Board>();
    layerRenderers.clear();
    Subscribe();
}

// Reached from both RefreshDependencies and OnCreated, so it may run more than once for the same
// board.
void BoardRenderer::Subscribe()
{
    if (board) {
        board->PieceAdded.AddOnce(this, [this](Board&, BoardPiece& piece) { OnPieceAdded(piece); });
        board->PieceRemoved.AddOnce(this, [this](Board& holder, BoardPiece& piece) { OnPieceRemoved(holder, piece); });
    }
}

// A piece without an object renderer is ignored, and one that its layer already holds is not added
// again. The piece's layer must exist on this board, because even the Contains test throws
// ArgumentError for an unknown one.
void BoardRenderer::OnPieceAdded(BoardPiece& piece)
{
    auto* objectRenderer = piece.GetComponent<BoardObjectRenderer>();
    if (objectRenderer != nullptr && !ContainsObjectRenderer(objectRenderer, objectRenderer->Layer())) {
        AddObjectRenderer(objectRenderer, objectRenderer->Layer());
    }
}

void BoardRenderer::OnPieceRemoved(Board& holder, BoardPiece& piece)
{
    // The event comes from the board that was asked, which may be a parent of the one that drew the piece.
    BoardRenderer& drawer = holder.Renderer() != nullptr ? *holder.Renderer() : *this;
    // The layer is looked up on the drawer, since the same layer has a separate renderer, with its
    // own objects, on each board.
    if (auto* objectRenderer = piece.GetComponent<BoardObjectRenderer>()) {
        drawer.RemoveObjectRenderer(objectRenderer, objectRenderer->Layer());
    }
}

void BoardRenderer::SetAlpha(float value)
{
    alpha = value;
    ForEachLive(layerRenderers, [value](BoardLayerRenderer& layerRenderer) { layerRenderer.SetAlpha(value); });
}

std::vector<BoardLayer*> BoardRenderer::Layers() const
{
    std::vector<BoardLayer*> layers;
    ForEachLive(layerRenderers, [&](BoardLayerRenderer& layerRenderer) { layers.push_back(layerRenderer.Layer()); });
    return layers;
}

// Compares the layer assets by identity. A null layer is not refused: it matches the first live
// renderer that has no layer set.
BoardLayerRenderer* BoardRenderer::GetLayerRenderer(const BoardLayer* layer) const
{
    const auto found = std::ranges::find_if(
        layerRenderers, [layer](BoardLayerRenderer* candidate) { return candidate && candidate->Layer() == layer; });
    return found != layerRenderers.end() ? found->get() : nullptr;
}

// Matches the name of the scene object, not that of the layer asset. AddLayerRenderer makes the
// two equal, but renaming the object later breaks this lookup.
BoardLayerRenderer* BoardRenderer::GetLayerRenderer(std::string_view layerName) const
{
    const auto found = std::ranges::find_if(layerRenderers, [layerName](BoardLayerRenderer* candidate) {
        return candidate && candidate->object().name == layerName;
    });
    return found != layerRenderers.end() ? found->get() : nullptr;
}

BoardLayerRenderer& BoardRenderer::RequireLayer(const BoardLayer* layer) const
{
    BoardLayerRenderer* layerRenderer = GetLayerRenderer(layer);
    if (layerRenderer == nullptr) {
        throw ArgumentError("layer not found " + NameOfLayer(layer));
    }
    return *layerRenderer;
}

std::vector<BoardObjectRenderer*> BoardRenderer::GetObjectRenderers() const
{
    std::vector<BoardObjectRenderer*> all;
    ForEachLive(layerRenderers, [&](BoardLayerRenderer& layerRenderer) {
        all.insert(all.end(), layerRenderer.ObjectRenderers().begin(), layerRenderer.ObjectRenderers().end());
    });
    // The layers' own lists may hold destroyed objects, which arrive here as null.
    std::erase(all, nullptr);
    return all;
}

const std::vector<Handle<BoardObjectRenderer>>& BoardRenderer::GetObjectRenderers(const BoardLayer* layer) const
{
    const BoardLayerRenderer* layerRenderer = GetLayerRenderer(layer);
    if (layerRenderer == nullptr) {
        throw ArgumentError("The layer " + NameOfLayer(layer) + " does not exist in board " + object().name);
    }
    return layerRenderer->ObjectRenderers();
}

const std::vector<Handle<BoardObjectRenderer>>& BoardRenderer::GetObjectRenderers(std::string_view layer) const
{
    const BoardLayerRenderer* layerRenderer = GetLayerRenderer(layer);
    if (layerRenderer == nullptr) {
        throw ArgumentError("The layer " + std::string(layer) + " does not exist in board " + object().name);
    }
    return layerRenderer->ObjectRenderers();
}

void BoardRenderer::AddObjectRenderer(BoardObjectRenderer* objectRenderer, const BoardLayer* layer)
{
    RequireLayer(layer).AddObjectRenderer(objectRenderer);
}

void BoardRenderer::RemoveObjectRenderer(BoardObjectRenderer* objectRenderer, const BoardLayer* layer)
{
    RequireLayer(layer).RemoveObjectRenderer(objectRenderer);
}

bool BoardRenderer::ContainsObjectRenderer(const BoardObjectRenderer* objectRenderer, const BoardLayer* layer) const
{
    return RequireLayer(layer).ContainsObjectRenderer(objectRenderer);
}

// An unknown layer throws even when sub-boards are included; they are asked only if the layer
// exists here and has nothing at the position.
BoardObjectRenderer* BoardRenderer::GetObjectRenderer(Vec3 position, const BoardLayer* layer,
                                                      bool includeSubBoards) const
{
    const BoardLayerRenderer* layerRenderer = GetLayerRenderer(layer);
    if (layerRenderer == nullptr) {
        throw ArgumentError("layer " + NameOfLayer(layer) + " not found");
    }
    BoardObjectRenderer* found = layerRenderer->GetObjectRenderer(position);
    return found == nullptr && includeSubBoards ? FindInSubBoards(position) : found;
}

// The cell is read in this board's grid and turned into the world position of its centre.
// Sub-boards are then searched by that position, so their grids need not line up with this one.
BoardObjectRenderer* BoardRenderer::GetObjectRenderer(Vec3i cell, const BoardLayer* layer, bool includeSubBoards) const
{
    return GetObjectRenderer(CellToWorldCentered(cell), layer, includeSubBoards);
}

// The first layer in list order that has something there wins, and sub-boards come last. After
// ReorderLayers that means the layer with the lowest sorting order.
BoardObjectRenderer* BoardRenderer::GetObjectRenderer(Vec3 position, bool includeSubBoards) const
{
    for (const BoardLayerRenderer* layerRenderer : layerRenderers) {
        if (auto* found = layerRenderer != nullptr ? layerRenderer->GetObjectRenderer(position) : nullptr) {
            return found;
        }
    }
    return includeSubBoards ? FindInSubBoards(position) : nullptr;
}

BoardObjectRenderer* BoardRenderer::GetObjectRenderer(Vec3i cell, bool includeSubBoards) const
{
    return GetObjectRenderer(CellToWorldCentered(cell), includeSubBoards);
}

// Passes true on, so the search goes depth first: one sub-board and everything under it is
// exhausted before the next is tried.
BoardObjectRenderer* BoardRenderer::FindInSubBoards(Vec3 position) const
{
    for (const BoardRenderer* subRenderer : SubBoardRenderers()) {
        if (BoardObjectRenderer* found = subRenderer->GetObjectRenderer(position, true)) {
            return found;
        }
    }
    return nullptr;
}

Collider2D& BoardRenderer::GroundCollider()
{
    // A collider found earlier makes this null and skips the lookup. If that collider is
    // destroyed, the handle is empty again and the next call searches anew.
    if (const BoardLayerRenderer* ground = groundCollider ? nullptr : GetLayerRenderer("Ground")) {
        groundCollider = ground->GetComponent<Collider2D>();
    }
    RequireLink(groundCollider, "no ground collider found in ", *this);
    return *groundCollider;
}

// The upper bounds are exclusive: from (0, 0) to (3, 2), x runs over 0 to 2 and y over 0 to 1,
// which tests six cells. A cell counts when its centre lies in the collider, however much of its
// edge does, and z is 0 throughout.
std::vector<Vec3i> BoardRenderer::OwnGroundCells(const BoundsInt& bounds)
{
    const Collider2D& ground = GroundCollider();
    std::vector<Vec3i> cells;
    for (int x = bounds.Min().x; x < bounds.Max().x; ++x) {
        for (int y = bounds.Min().y; y < bounds.Max().y; ++y) {
            if (ground.OverlapPoint(CellToWorldCentered({x, y, 0}))) {
                cells.emplace_back(x, y, 0);
            }
        }
    }
    return cells;
}

// Each board scans only the cells under its own collider's bounds. Cells from sub-boards are
// appended in the grid of the board that found them, and repeated coordinates are kept.
std::vector<Vec3i> BoardRenderer::GroundCells(bool includeSubBoards)
{
    std::vector<Vec3i> cells = OwnGroundCells(board->CellsUnder(GroundCollider().WorldBounds()));
    for (BoardRenderer* subRenderer : includeSubBoards ? SubBoardRenderers() : std::vector<BoardRenderer*>()) {
        std::ranges::copy(subRenderer->GroundCells(true), std::back_inserter(cells));
    }
    return cells;
}

// The same bounds are handed to each sub-board, which reads them in its own grid.
std::vector<Vec3i> BoardRenderer::GroundCells(const BoundsInt& bounds, bool includeSubBoards)
{
    const Collider2D& ground = GroundCollider();
    std::vector<Vec3i> cells = BoundsIntUtils::Cells(bounds);
    std::erase_if(cells, [&](Vec3i cell) { return !ground.OverlapPoint(CellToWorldCentered(cell)); });
    for (BoardRenderer* subRenderer : includeSubBoards ? SubBoardRenderers() : std::vector<BoardRenderer*>()) {
        std::ranges::copy(subRenderer->GroundCells(bounds, true), std::back_inserter(cells));
    }
    return cells;
}

// Lists direct sub-boards only; callers recurse to go deeper. A sub-board without a renderer is
// left out, and so such recursion does not reach the boards under it.
std::vector<BoardRenderer*> BoardRenderer::SubBoardRenderers() const
{
    std::vector<BoardRenderer*> subRenderers;
    for (const Board* subBoard : board->SubBoards()) {
        if (subBoard != nullptr && subBoard->Renderer() != nullptr) {
            subRenderers.push_back(subBoard->Renderer());
        }
    }
    return subRenderers;
}

// Tolerates a missing board, unlike the hierarchy and grid queries around it, which need the link
// to be set.
bool BoardRenderer::IsRoot() const
{
    return board && board->IsRoot();
}

BoardRenderer* BoardRenderer::Root() const
{
    return board->Root() != nullptr ? board->Root()->Renderer() : nullptr;
}

BoardRenderer* BoardRenderer::Parent() const
{
    return board->Parent() != nullptr ? board->Parent()->Renderer() : nullptr;
}

Vec3i BoardRenderer::WorldToCell(Vec3 position) const
{
    return board->WorldToCell(position);
}

Vec3 BoardRenderer::CellToWorld(Vec3i cell) const
{
    return board->CellToWorld(cell);
}

Vec3 BoardRenderer::CellToWorldCentered(Vec3i cell) const
{
    return board->CellToWorldCentered(cell);
}

Vec3 BoardRenderer::NormalizeWorld(Vec3 position) const
{
    return board->NormalizeWorld(position);
}

void BoardRenderer::UpdateSorting()
{
    ForEachLive(layerRenderers, std::mem_fn(&BoardLayerRenderer::UpdateSorting));
}

void BoardRenderer::SetSorting()
{
    ForEachLive(layerRenderers, std::mem_fn(&BoardLayerRenderer::SetSorting));
}

// Starts from the root, so calling it on any board also sorts its parents and siblings. The root
// board must have a renderer.
void BoardRenderer::SetWholeHierarchySorting()
{
    Handle(Root())->SetSortingDownwards();
}

void BoardRenderer::SetSortingDownwards()
{
    SetSorting();
    for (BoardRenderer* subRenderer : SubBoardRenderers()) {
        subRenderer->SetSortingDownwards();
    }
}

BoardLayerRenderer& BoardRenderer::RemoveLayerRenderer(const BoardLayer* layer)
{
    BoardLayerRenderer* layerRenderer = GetLayerRenderer(layer);
    if (layerRenderer == nullptr) {
        throw ArgumentError("The layer renderer " + NameOfLayer(layer) + " is not contained");
    }
    // The list holds handles, not the objects themselves, so the reference returned below outlives
    // the entry.
    std::erase(layerRenderers, layerRenderer);
    return *layerRenderer;
}

}  // namespace VEXO::Castellune
