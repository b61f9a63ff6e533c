// The six kinds of chess piece: their names, their values and their figures.
#pragma once

#include <string>
#include <string_view>

#include "board/Fwd.h"

namespace VEXO::Castellune {

enum class ChessPieceEnum { Pawn, Rook, Knight, Bishop, Queen, King };

constexpr std::string_view EnumNames(ChessPieceEnum)
{
    return "Pawn Rook Knight Bishop Queen King";
}

/// The `PieceName` of a king.
inline constexpr std::string_view KingPieceName = "k";
/// The `PieceName` of the squares on which a pawn is promoted.
inline constexpr std::string_view PromotionPieceName = "promotion";

namespace ChessUtils {

/// The one-letter name of the kind that a text mentions, such as "n" for "Black_Knight"; empty when it mentions none.
std::string ExtractPieceId(std::string_view name);
/// The same as a kind, `King` when it mentions none.
ChessPieceEnum ExtractPieceEnum(std::string_view name);
/// The resource path of the kind's figure.
std::string GetRendererTemplateName(ChessPieceEnum kind);
/// In material points; -1 for anything but a chess piece's name.
int GetPieceValue(const IBoardPiece& piece);
/// Whether the piece's type is the one named "ChessPieceType".
bool IsChessPiece(const IBoardPiece& piece);
bool IsKingOf(std::string_view team, const IBoardPiece& piece);

}  // namespace ChessUtils
}  // namespace VEXO::Castellune
