/*
 * Keeps, for each highlighted piece, a record of the sprite cells that show its hints, and draws
 * those cells from a pool shared by all pieces. A highlighter computes markers, each marker
 * dresses one pooled cell, and the board's renderer takes that cell in. Releasing a piece runs the
 * path backwards and returns its cells to the pool. Init has to supply the board before the first
 * highlight, and clearing uses it to take cells out of the renderer.
 */
#include "presentation/highlights/BoardHighlight.h"

#include <algorithm>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "presentation/effects/DecorEffects.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardRenderer.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {

void BoardHighlight::Describe(TypeBuilder<BoardHighlight>& type)
{
    type.Base<Component>()
        .Field("m_RootCells", &BoardHighlight::m_RootCells)
        .Field("m_SpriteRendererTemplate", &BoardHighlight::m_SpriteRendererTemplate)
        .Field("board", &BoardHighlight::board)
        .Property("ShownCellCount", &BoardHighlight::ShownCellCount);
}

void BoardHighlight::Init(Board* newBoard)
{
    board = newBoard;
}

void BoardHighlight::Unplug()
{
    // Releasing needs the board to take the cells out of its renderer, so the link is dropped only
    // afterwards.
    Reset();
    board = nullptr;
}

void BoardHighlight::HighlightCells(BoardPiece* piece, BoardHighlighter* config, bool hideFreeCells)
{
    const std::vector<BoardHilightInfo> records = Handle(config)->ComputeCells(*Handle(piece), *board, hideFreeCells);
    // The markers are computed by now, so the piece's old cells can go back to the pool and serve
    // again for the new hints. It also keeps the list at one entry per piece.
    ClearPiece(piece);
    Cells& shown = boardPieces.emplace_back(piece).cells;
    const Cells cells = CreateCells(records);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        BoardSpriteRenderer& cell = *cells[index];
        Handle(board->Renderer())->AddObjectRenderer(&cell, cell.Layer());
        shown.emplace_back(&cell);
        cell.transform().SetLocalScale(records[index].scale);
        cell.transform().SetRotation(FromEuler(records[index].rotation));
        cell.BodyRenderer()->color = records[index].color;
        // Activated last, when tile, layer, scale, rotation and colour are set, so nothing left
        // from an earlier use is shown.
        cell.object().SetActive(true);
    }
    m_OnHighlightPiece.Raise(*piece);
}

BoardHighlight::Cells BoardHighlight::CreateCells(const std::vector<BoardHilightInfo>& records)
{
    // Filled up before a cell is taken, so CreateCell finds the pool non-empty: with 3 pooled
    // cells and 5 markers, 2 are instantiated.
    while (pool.size() < records.size()) {
        BoardSpriteRenderer& cell = Instantiate(m_SpriteRendererTemplate, m_RootCells);
        cell.object().SetActive(false);
        pool.emplace_back(&cell);
    }
    Cells cells;
    for (const BoardHilightInfo& record : records) {
        cells.emplace_back(&CreateCell(record))->transform().SetPosition(record.position);
    }
    return cells;
}

BoardSpriteRenderer& BoardHighlight::CreateCell(const BoardHilightInfo& record)
{
    if (record.tile->PreferredLayers().empty()) {
        throw ArgumentError("The hint tile " + record.tile->name + " has no preferred layer");
    }
    BoardSpriteRenderer& cell = *pool.front();
    pool.pop_front();
    cell.SetTile(record.tile);
    cell.SetLayer(record.tile->PreferredLayers().front());
    // Only the body goes back to full size here, as blinking may have left it scaled; the marker's
    // own scale goes on the cell's root later.
    cell.BodyRenderer()->transform().SetLocalScale(Vec3(1.0F));

    auto* blinker = cell.GetComponent<BlinkSprite>();
    if (record.blink) {
        (blinker != nullptr ? *blinker : cell.object().AddComponent<BlinkSprite>()).toBlink =
            &cell.BodyRenderer()->object();
    } else {
        // At once, or it would shrink the cell one more time when that is activated.
        DestroyNow(blinker);
    }
    return cell;
}

void BoardHighlight::ClearPiece(BoardPiece* piece)
{
    Release(piece);
}

void BoardHighlight::Release(const Handle<BoardPiece>& piece)
{
    const auto entry = std::ranges::find(boardPieces, piece, &Shown::piece);
    if (entry == boardPieces.end()) {
        return;
    }
    // Moved out first, because erasing destroys the entry that owns the list.
    const Cells cells = std::move(entry->cells);
    boardPieces.erase(entry);
    for (BoardSpriteRenderer* cell : cells) {
        // A cell that has been destroyed is dropped instead of pooled.
        if (cell == nullptr) {
            continue;
        }
        if (board && board->Renderer() != nullptr) {
            board->Renderer()->RemoveObjectRenderer(cell, cell->Layer());
        }
        cell->object().SetActive(false);
        pool.emplace_back(cell);
    }
}

void BoardHighlight::ClearPieces(const std::function<bool(BoardPiece&)>& predicate)
{
    // Release erases from boardPieces, so the loop below runs over a copy of the handles.
    std::vector<Handle<BoardPiece>> pieces;
    for (const Shown& shown : boardPieces) {
        pieces.push_back(shown.piece);
    }
    for (const Handle<BoardPiece>& piece : pieces) {
        if (!piece || predicate(*piece)) {
            Release(piece);
        }
    }
}

void BoardHighlight::Reset()
{
    ClearPieces([](BoardPiece&) { return true; });
}

std::vector<Handle<BoardSpriteRenderer>> BoardHighlight::CellsOf(BoardPiece* piece) const
{
    const auto found = std::ranges::find(boardPieces, Handle(piece), &Shown::piece);
    return found != boardPieces.end() ? found->cells : Cells();
}

int BoardHighlight::ShownCellCount() const
{
    int count = 0;
    for (const Shown& shown : boardPieces) {
        count += static_cast<int>(shown.cells.size());
    }
    return count;
}

}  // namespace VEXO::Castellune
