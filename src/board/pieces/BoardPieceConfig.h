// The assets that say what a piece is.
#pragma once

#include <string>
#include <vector>

#include "board/Fwd.h"

namespace VEXO::Castellune {

class PieceSkinBase;

/// A family of pieces, told from the others by identity.
class BoardPieceType final : public DataAsset {
public:
    static void Describe(TypeBuilder<BoardPieceType>& type);

    /// Pieces with a higher order act first.
    int updateOrder = 0;
};

/// All that `BoardPiece::Configure` needs to turn a piece into another kind.
class BoardPieceConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<BoardPieceConfig>& type);

    Asset<BoardPieceType> boardPiecetype;
    std::vector<Asset<BoardPieceMoveProviderBase>> moveProviders;
    std::vector<Asset<BoardPieceMoveProviderBase>> attackProvider;
    std::string pieceName;
    std::string team;
    bool traversable = false;
    bool eatable = false;
    Asset<PieceSkinBase> pieceSkin;
    /// The templates whose copies replace the piece's children.
    std::vector<Handle<SceneObject>> dependencies;
};

}  // namespace VEXO::Castellune
