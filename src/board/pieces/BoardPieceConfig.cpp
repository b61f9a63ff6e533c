/*
 * Registers the fields of the piece type and of the piece config with reflection. A type carries
 * nothing but its turn order, while a config carries what `BoardPiece::Configure` copies into a
 * piece.
 */
#include "board/pieces/BoardPieceConfig.h"

#include "board/chess/BoardPieceMoveProvider.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/skins/PieceSkins.h"

namespace VEXO::Castellune {

void BoardPieceType::Describe(TypeBuilder<BoardPieceType>& type)
{
    type.Base<DataAsset>().Field("updateOrder", &BoardPieceType::updateOrder);
}

void BoardPieceConfig::Describe(TypeBuilder<BoardPieceConfig>& type)
{
    // Each string is the name that reflection knows the member by, so renaming the member alone
    // does not alter it.
    type.Base<DataAsset>()
        .Field("boardPiecetype", &BoardPieceConfig::boardPiecetype)
        .Field("moveProviders", &BoardPieceConfig::moveProviders)
        .Field("attackProvider", &BoardPieceConfig::attackProvider)
        .Field("pieceName", &BoardPieceConfig::pieceName)
        .Field("team", &BoardPieceConfig::team)
        .Field("traversable", &BoardPieceConfig::traversable)
        .Field("eatable", &BoardPieceConfig::eatable)
        .Field("pieceSkin", &BoardPieceConfig::pieceSkin)
        .Field("dependencies", &BoardPieceConfig::dependencies);
}

}  // namespace VEXO::Castellune
