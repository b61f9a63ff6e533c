#include "world/items/ChessPiece.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void ChessPiece::Describe(TypeBuilder<ChessPiece>& type)
{
    type.Base<Item>().Field("order", &ChessPiece::order).Field("id", &ChessPiece::id);
}

}  // namespace VEXO::Castellune
