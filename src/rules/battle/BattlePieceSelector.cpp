/*
 * Lends marker sprites to pieces and takes them back. A marker is either in the map under its
 * piece or waiting in the pool, and a new one is made only when the pool is empty. Removal has to
 * be given the same board as display, since the marker is registered with that board's renderer.
 */
#include "rules/battle/BattlePieceSelector.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/renderers/BoardRenderer.h"
#include "presentation/renderers/BoardSpriteRenderer.h"

namespace VEXO::Castellune {

void BattlePieceSelector::Describe(TypeBuilder<BattlePieceSelector>& type)
{
    type.Base<Component>()
        .Field("selectTemplate", &BattlePieceSelector::selectTemplate)
        .Field("rootPool", &BattlePieceSelector::rootPool);
}

void BattlePieceSelector::DisplaySelection(BoardPiece& piece, Board& board)
{
    if (selections.contains(&piece)) {
        return;
    }
    if (selectionPool.empty()) {
        selectionPool.emplace_back(&Instantiate(selectTemplate, &object()));
    }
    const Handle<BoardSpriteRenderer> marker = selectionPool.front();
    selectionPool.pop_front();
    marker->object().SetParent(&object());
    marker->object().SetActive(true);
    board.Renderer()->AddObjectRenderer(marker, marker->Layer());
    // Written on every use, because a pooled marker still has the place of its last piece.
    marker->transform().SetPosition(piece.WorldPosition());
    marker->transform().SetLocalScale(Vec3(1.0F));
    selections.emplace(&piece, marker);
}

void BattlePieceSelector::RemoveSelection(BoardPiece& piece, Board& board)
{
    // A piece without a marker yields an empty node, so removing it twice does nothing.
    if (const auto entry = selections.extract(&piece)) {
        Release(*entry.mapped(), board);
    }
}

void BattlePieceSelector::ClearAll(Board& board)
{
    // The map is emptied before the first release, so the loop walks a list of its own.
    for (const auto& [piece, marker] : std::exchange(selections, {})) {
        Release(*marker, board);
    }
}

void BattlePieceSelector::Release(BoardSpriteRenderer& marker, Board& board)
{
    board.Renderer()->RemoveObjectRenderer(&marker, marker.Layer());
    marker.object().SetActive(false);
    marker.object().SetParent(&rootPool->object());
    selectionPool.emplace_back(&marker);
}

}  // namespace VEXO::Castellune
