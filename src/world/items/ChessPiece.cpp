/*
 * Registers a chess piece's order, renderer prefab and id as stored fields on top of those of
 * Item.
 */
#include "world/items/ChessPiece.h"

#include "engine/reflection/TypeBuilder.h"
#include "presentation/renderers/BoardPieceRenderer.h"

namespace VEXO::Castellune {

void ChessPiece::Describe(TypeBuilder<ChessPiece>& type)
{
    type.Base<Item>()
        .Field("order", &ChessPiece::order)
        .Field("rendererPrefab", &ChessPiece::rendererPrefab)
        .Field("id", &ChessPiece::id);
}

}  // namespace VEXO::Castellune
