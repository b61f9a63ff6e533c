/*
 * Sorts, shows and fades one tilemap together with the board objects registered on it. Loading
 * finds or adds the tilemap parts, hands the board a collider and, once all is loaded, sorts the
 * tilemap; SetUp does the showing, sorting and collider for a layer given later. Orders combine
 * the layer asset's order with the board's depth, and appliedSorting remembers the asset values
 * last used so that UpdateSorting can skip needless work. Objects enter through AddObjectRenderer,
 * singly or from RefreshHierarchy, which rebuilds the list from the children.
 */
#include "presentation/renderers/BoardLayerRenderer.h"

#include "board/model/Board.h"
#include "board/model/TilemapCollider2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tilemaps/Tilemap.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardObjectRenderer.h"
#include "presentation/renderers/BoardRenderer.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {
namespace {

constexpr int OrdersPerDepth = 1000;
constexpr int ShadowOrderAboveGround = 5;

template <class T>
T& GetOrAdd(SceneObject& object)
{
    T* existing = object.GetComponent<T>();
    return existing != nullptr ? *existing : object.AddComponent<T>();
}

// A missing group gives the same fixed pair each time, so a before-and-after comparison finds no
// change in it.
std::pair<SortingLayer, int> SortingOf(const SortingGroup* group)
{
    return group != nullptr ? std::pair(group->sortingLayer, group->sortingOrder) : std::pair(SortingLayer(), 0);
}

}  // namespace

void BoardLayerRenderer::Describe(TypeBuilder<BoardLayerRenderer>& type)
{
    type.Base<Component>()
        .Field("boardRenderer", &BoardLayerRenderer::boardRenderer)
        .Field("layer", &BoardLayerRenderer::layer)
        .Field("tilemap", &BoardLayerRenderer::tilemap)
        .Field("tilemapRenderer", &BoardLayerRenderer::tilemapRenderer)
        .Field("objectRenderers", &BoardLayerRenderer::objectRenderers)
        .Field("alpha", &BoardLayerRenderer::alpha);
}

void BoardLayerRenderer::OnLoaded()
{
    RefreshDependencies();
    if (layer && boardRenderer) {
        tilemapRenderer->SetEnabled(layer->visible);
        GiveBoardItsCollider();
    }
}

void BoardLayerRenderer::OnAllLoaded()
{
    // A loaded board counts as sorted: sorting it again would undo the offsets of its objects' tiles.
    if (layer && boardRenderer) {
        SortTilemap();
    }
}

void BoardLayerRenderer::OnCreated()
{
    CheckDependencies();
    HideIfNavigation();
}

void BoardLayerRenderer::OnLateUpdate()
{
    // Runs once: whatever showed the navigation tiles between creation and the first late update
    // is undone, and later calls leave visibility alone.
    if (std::exchange(first, false)) {
        HideIfNavigation();
    }
}

void BoardLayerRenderer::CheckDependencies()
{
    RequireLink(boardRenderer, "no boardRenderer found in", *this);
    RequireLink(layer, "no layer found in ", *this);
    RequireLink(tilemap, "no tileMap found in ", *this);
    RequireLink(tilemapRenderer, "no tileMapRenderer found in ", *this);
}

void BoardLayerRenderer::RefreshDependencies()
{
    FillFromParents(boardRenderer, *this);
    if (!tilemap) {
        tilemap = &GetOrAdd<engine::Tilemap>(object());
    }
    if (!tilemapRenderer) {
        tilemapRenderer = &GetOrAdd<engine::TilemapRenderer>(object());
    }
}

// Unlike RefreshDependencies, this looks for the component without adding one, so the result can
// be null.
engine::Tilemap* BoardLayerRenderer::Tilemap()
{
    if (!tilemap) {
        tilemap = GetComponent<engine::Tilemap>();
    }
    return tilemap;
}

bool BoardLayerRenderer::Visible() const
{
    return tilemapRenderer->IsEnabled();
}

void BoardLayerRenderer::SetVisible(bool value)
{
    tilemapRenderer->SetEnabled(value);
    // The navigation object stays active when its tiles are hidden, because deactivating it would
    // switch off its collider as well.
    if (layer->collisionLayer != BoardCollisionLayer::Navigation) {
        object().SetActive(value);
    }
}

void BoardLayerRenderer::HideIfNavigation()
{
    if (layer && layer->collisionLayer == BoardCollisionLayer::Navigation) {
        SetVisible(false);
    }
}

void BoardLayerRenderer::SetAlpha(float value)
{
    // Stored before the loop, since RefreshAlpha reads it back through Alpha() and multiplies it
    // by the object's own.
    alpha = value;
    tilemap->color.a = value;
    for (BoardObjectRenderer* objectRenderer : objectRenderers) {
        if (objectRenderer != nullptr) {
            objectRenderer->RefreshAlpha();
        }
    }
}

void BoardLayerRenderer::SetUp(BoardLayer* newLayer)
{
    layer = newLayer;
    tilemapRenderer->SetEnabled(layer->visible);
    UpdateSorting();
    GiveBoardItsCollider();
}

void BoardLayerRenderer::GiveBoardItsCollider()
{
    Board* board = boardRenderer->GetComponent<Board>();
    if (board == nullptr || layer->collisionLayer == BoardCollisionLayer::None) {
        return;
    }
    auto& collider = GetOrAdd<TilemapCollider2D>(object());
    if (layer->collisionLayer == BoardCollisionLayer::Navigation) {
        board->SetNavigation(&collider);
    } else if (layer->collisionLayer == BoardCollisionLayer::Cells) {
        board->SetCells(&collider);
    } else {
        board->SetObstacles(&collider);
    }
}

void BoardLayerRenderer::AddObjectRenderer(BoardObjectRenderer* objectRenderer, ChangeList* changes)
{
    const BoardLayerRenderer* navigation = boardRenderer->GetLayerRenderer("Navigation");
    // Thrown before anything is registered or changed, because the shadow takes its sorting from
    // the navigation layer.
    if (navigation == nullptr) {
        throw ArgumentError("layer not found Navigation");
    }
    SortingGroup* body = Handle(objectRenderer)->BodySortingGroup();
    objectRenderers.emplace_back(objectRenderer);
    tilemapRenderer->sortingLayer = layer->sortingLayerID;
    tilemapRenderer->sortingOrder = GetNormalizedSortingOrder();
    // Without a body group the object stays registered but is not sorted or linked to this layer.
    if (body == nullptr) {
        return;
    }

    SortingGroup* shadow = objectRenderer->ShadowSortingGroup();
    // Taken before the setters below, as are the links compared in movesHere, because those calls
    // overwrite them.
    const auto bodyBefore = SortingOf(body);
    const auto shadowBefore = SortingOf(shadow);
    const bool movesHere = objectRenderer->LayerRenderer() != this || objectRenderer->Layer() != layer;
    objectRenderer->SetLayerRenderer(this);
    objectRenderer->SetLayer(layer);

    const BoardObjectTile* tile = objectRenderer->Tile();
    // Tile offsets shift the object within its band: layer order 20 at depth 1 with a body offset
    // of 3 gives 1023.
    const int bodyOffset = tile != nullptr ? tile->SortingOrderOffset() : 0;
    const int shadowOffset = tile != nullptr ? tile->ShadowSortingOrderOffset() : 0;
    objectRenderer->SetSorting(layer->sortingLayerID, GetNormalizedSortingOrder() + bodyOffset,
                               navigation->layer->sortingLayerID,
                               GetNormalizedSortingOrder(navigation->layer) + shadowOffset);
    if (SortingOf(body) != bodyBefore) {
        NoteChange(changes, *body);
    }
    // An absent shadow compares equal here, so the null pointer is not followed.
    if (SortingOf(shadow) != shadowBefore) {
        NoteChange(changes, *shadow);
    }
    if (movesHere) {
        NoteChange(changes, *objectRenderer);
    }
}

void BoardLayerRenderer::RemoveObjectRenderer(const BoardObjectRenderer* objectRenderer)
{
    // Erases the first match, so an object registered twice keeps one entry; an unknown one is
    // ignored.
    const auto found = std::find(objectRenderers.begin(), objectRenderers.end(), objectRenderer);
    if (found != objectRenderers.end()) {
        objectRenderers.erase(found);
    }
}

BoardObjectRenderer* BoardLayerRenderer::GetObjectRenderer(Vec3 position) const
{
    const auto found = std::ranges::find_if(objectRenderers, [position](const BoardObjectRenderer* candidate) {
        return candidate != nullptr && Approximately(candidate->transform().Position(), position);
    });
    return found != objectRenderers.end() ? found->get() : nullptr;
}

BoardObjectRenderer* BoardLayerRenderer::GetObjectRenderer(Vec3i cell) const
{
    // An object that stands off the cell's centre is not found, even within the same cell.
    return GetObjectRenderer(tilemap->CellCenterWorld(cell));
}

bool BoardLayerRenderer::ContainsObjectRenderer(const BoardObjectRenderer* objectRenderer) const
{
    return objectRenderer != nullptr &&
           std::find(objectRenderers.begin(), objectRenderers.end(), objectRenderer) != objectRenderers.end();
}

BoardLayerRenderer::Sorting BoardLayerRenderer::WantedSorting() const
{
    return {layer->sortingLayerID, layer->sortingOrder};
}

void BoardLayerRenderer::UpdateSorting()
{
    // While nothing has been applied, the empty optional differs from a real value, so such a call
    // sorts.
    if (layer && appliedSorting != WantedSorting()) {
        SetSorting();
    }
}

void BoardLayerRenderer::SortTilemap()
{
    appliedSorting = WantedSorting();
    tilemapRenderer->sortingLayer = layer->sortingLayerID;
    // With order 10, depth 2 and a root offset of -4, the tilemap gets 2006 on a root board and
    // 2010 on a sub-board.
    tilemapRenderer->sortingOrder =
        GetNormalizedSortingOrder() + (boardRenderer->IsRoot() ? layer->sortingOrderRootOffset : 0);
}

void BoardLayerRenderer::SetSorting()
{
    SortTilemap();
    // Shadows lie just above the ground. GroundOver is preferred to Ground, and with neither the
    // tilemap is sorted but the objects keep their order.
    const BoardLayerRenderer* ground = boardRenderer->GetLayerRenderer("GroundOver");
    if (ground == nullptr) {
        ground = boardRenderer->GetLayerRenderer("Ground");
    }
    if (ground == nullptr) {
        return;
    }
    // Ground order 10 at depth 1 gives 1010, and so the shadows get 1015.
    const int shadowOrder = GetNormalizedSortingOrder(ground->layer) + ShadowOrderAboveGround;
    for (BoardObjectRenderer* objectRenderer : objectRenderers) {
        if (objectRenderer != nullptr) {
            objectRenderer->SetSorting(layer->sortingLayerID, GetNormalizedSortingOrder(),
                                       ground->layer->sortingLayerID, shadowOrder);
        }
    }
}

// The fraction of the depth is dropped: 2.7 counts as 2, so order 30 becomes 2030. An order of
// 1000 or more would reach into the next depth's band.
int BoardLayerRenderer::GetNormalizedSortingOrder(const BoardLayer* anyLayer) const
{
    return Handle(anyLayer)->sortingOrder + TruncateToInt(boardRenderer->transform().Position().z) * OrdersPerDepth;
}

// Grid conversions go to the board, not to this layer's own tilemap.
Vec3i BoardLayerRenderer::WorldToCell(Vec3 position) const
{
    return boardRenderer->WorldToCell(position);
}

Vec3 BoardLayerRenderer::CellToWorld(Vec3i cell) const
{
    return boardRenderer->CellToWorld(cell);
}

Vec3 BoardLayerRenderer::CellToWorldCentered(Vec3i cell) const
{
    return boardRenderer->CellToWorldCentered(cell);
}

Vec3 BoardLayerRenderer::NormalizeWorld(Vec3 position) const
{
    return boardRenderer->NormalizeWorld(position);
}

Tile* BoardLayerRenderer::GetTile(Vec3i cell)
{
    return tilemap->GetTile(cell);
}

void BoardLayerRenderer::SetTile(Vec3i cell, Tile* tile)
{
    tilemap->SetTile(cell, tile);
}

void BoardLayerRenderer::Clear()
{
    tilemap->ClearAllTiles();
    // Searches the children and not the list, so objects that were not registered go too; the list
    // is emptied afterwards because its handles refer to destroyed objects.
    for (const BoardObjectRenderer* objectRenderer : GetComponentsInChildren<BoardObjectRenderer>()) {
        DestroyNow(&objectRenderer->object());
    }
    objectRenderers.clear();
}

void BoardLayerRenderer::Clean()
{
    for (const Vec3i& cell : tilemap->OccupiedCells()) {
        if (tilemap->GetTile(cell) == nullptr) {
            tilemap->SetTile(cell, nullptr);
        }
    }
}

void BoardLayerRenderer::RefreshHierarchy(ChangeList* changes)
{
    // Asked before the refresh, which may fill the gap; a gap that closes counts as a change.
    const bool wasMissing = MissingDependencies();
    RefreshDependencies();
    if (!layer) {
        return;  // Reported when the object wakes.
    }
    // Must come before the next assignment, which makes both sides equal.
    const bool changed = (wasMissing && !MissingDependencies()) || appliedSorting != WantedSorting();
    appliedSorting = WantedSorting();

    // The list is emptied before objects are added again, since AddObjectRenderer accepts
    // duplicates and would double it.
    const std::size_t countBefore = std::exchange(objectRenderers, {}).size();
    for (BoardObjectRenderer* objectRenderer : GetComponentsInChildren<BoardObjectRenderer>()) {
        AddObjectRenderer(objectRenderer, changes);
    }
    if (changed || objectRenderers.size() != countBefore) {
        NoteChange(changes, *this);
    }
}

}  // namespace VEXO::Castellune
