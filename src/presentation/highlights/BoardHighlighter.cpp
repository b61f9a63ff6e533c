/*
 * Gives highlighter assets a default that draws no markers, and a helper that packs one marker.
 */
#include "presentation/highlights/BoardHighlighter.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/tiles/BoardObjectTile.h"

namespace VEXO::Castellune {

void BoardHighlighter::Describe(TypeBuilder<BoardHighlighter>& type)
{
    type.Base<DataAsset>();
}

std::vector<BoardHilightInfo> BoardHighlighter::ComputeCells(BoardPiece&, Board&, bool)
{
    return {};
}

BoardHilightInfo BoardHighlighter::GetBoardHilitghtInfo(Vec3 position, BoardObjectTile* tile, Color color, Vec3 scale,
                                                        Vec3 rotation, bool blink)
{
    // Aggregate order, which differs from the parameters': tile comes before position, and scale
    // before colour.
    return {tile, position, scale, color, rotation, blink};
}

}  // namespace VEXO::Castellune
