/*
 * Looks up the kinds of chess piece in one constant table: a free text yields a letter or a kind,
 * and a piece's own name yields its value.
 */
#include "board/chess/ChessPieceKinds.h"

#include "board/pieces/BoardPieceConfig.h"
#include "board/pieces/IBoardPiece.h"
#include "engine/base/Text.h"
#include "engine/reflection/Codec.h"

namespace VEXO::Castellune::ChessUtils {
namespace {

struct Kind {
    ChessPieceEnum kind;
    std::string_view word;
    std::string_view letter;
    int value;
};

/// In the order in which a text is searched for them.
constexpr Kind Kinds[] = {
    {ChessPieceEnum::Bishop, "bishop", "b", 3}, {ChessPieceEnum::King, "king", KingPieceName, 20},
    {ChessPieceEnum::Queen, "queen", "q", 9},   {ChessPieceEnum::Knight, "knight", "n", 3},
    {ChessPieceEnum::Pawn, "pawn", "p", 1},     {ChessPieceEnum::Rook, "rook", "r", 5},
};

// The table's order decides when a text mentions two kinds, wherever they stand in it:
// "Pawn_of_King" gives the king, whose row comes before the pawn's. Null means that no word was
// found.
const Kind* MentionedIn(std::string_view name)
{
    const std::string lower = ToLower(name);
    const auto* found =
        std::ranges::find_if(Kinds, [&](const Kind& kind) { return lower.find(kind.word) != std::string::npos; });
    return found != std::end(Kinds) ? found : nullptr;
}

}  // namespace

std::string ExtractPieceId(std::string_view name)
{
    const Kind* kind = MentionedIn(name);
    return std::string(kind != nullptr ? kind->letter : "");
}

ChessPieceEnum ExtractPieceEnum(std::string_view name)
{
    const Kind* kind = MentionedIn(name);
    return kind != nullptr ? kind->kind : ChessPieceEnum::King;
}

std::string GetRendererTemplateName(ChessPieceEnum kind)
{
    return "PiecesMode/" + NameOf(kind) + "_Renderer";
}

int GetPieceValue(const IBoardPiece& piece)
{
    // The name has to equal a row's letter exactly, case included: "n" gives 3, while "N" or
    // "knight" gives -1.
    const auto* found = std::ranges::find(Kinds, piece.PieceName(), &Kind::letter);
    return found != std::end(Kinds) ? found->value : -1;
}

bool IsChessPiece(const IBoardPiece& piece)
{
    return piece.Type() != nullptr && piece.Type()->name == "ChessPieceType";
}

bool IsKingOf(std::string_view team, const IBoardPiece& piece)
{
    // Unlike `GetPieceValue`, this ignores the case of the name, so "K" counts as a king too.
    return piece.Team() == team && ToLower(piece.PieceName()) == KingPieceName;
}

}  // namespace VEXO::Castellune::ChessUtils
