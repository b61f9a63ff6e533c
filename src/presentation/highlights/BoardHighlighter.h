// The rules that turn a piece's moves into markers.
#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {

class Board;
class BoardObjectTile;
class BoardPiece;

/// One marker of a hint, placed in the world.
struct BoardHilightInfo {
    /// Gives the sprite, and as its first preferred layer the layer to draw on.
    Asset<BoardObjectTile> tile;
    Vec3 position;
    Vec3 scale{1.0F};
    Color color = Color::White();
    /// Degrees.
    Vec3 rotation;
    bool blink = false;
};

class BoardHighlighter : public DataAsset {
public:
    static void Describe(TypeBuilder<BoardHighlighter>& type);

    virtual std::vector<BoardHilightInfo> ComputeCells(BoardPiece& piece, Board& board, bool hideFreeCells);

    static BoardHilightInfo GetBoardHilitghtInfo(Vec3 position, BoardObjectTile* tile, Color color, Vec3 scale,
                                                 Vec3 rotation, bool blink);
};

}  // namespace VEXO::Castellune
