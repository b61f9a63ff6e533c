/*
 * Turns one line of text into pieces on a board scene and judges the side to move. Setting up
 * clears the old pieces, places the new ones rank by rank and then checks the kings; the report
 * works on a simulator made from that board. The report has to follow a set-up that did not throw,
 * as it relies on a known side with a king. One scene is loaded at construction and used for every
 * position.
 */
#include "chess/ChessTable.h"

#include "board/chess/BoardPieceMoveProvider.h"
#include "board/chess/BoardSimulator.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/content/Yaml.h"
#include "engine/scenes/Scenes.h"

namespace VEXO::Castellune {
namespace {

constexpr int Size = 8;
constexpr std::string_view White = "white";
constexpr std::string_view Black = "black";

constexpr std::string_view TableScene = R"(
objects:
  - name: Board
    components: { Grid: {}, Board: {} }
    children:
      - name: Layers
        children:
          - { name: Navigation, components: { BoxCollider2D: { offset: 4, size: 8 } } }
      - name: SubBoards
)";

// `kind` is in lower case, and the names are looked up below "pieces/moves/". Only a pawn's depend
// on its side, as its moves have a direction.
std::vector<std::string> MovesOf(char kind, bool isWhite)
{
    switch (kind) {
        case 'p':
            return {isWhite ? "PawnUp" : "PawnDown", isWhite ? "PawnUpFirst" : "PawnDownFirst"};
        case 'n':
            return {"Knight"};
        case 'b':
            return {"Bishop"};
        case 'r':
            return {"Rook"};
        case 'q':
            return {"Queen"};
        case 'k':
            return {"BattleKing"};
        default:
            throw FormatError("a rank holds something that is neither a piece nor a count from 1 to 8");
    }
}

// Needs a cell on the board, from 0 to 7 each way: x 4 and y 1 make "e2".
std::string SquareName(Vec3i cell)
{
    return {static_cast<char>('a' + cell.x), static_cast<char>('1' + cell.y)};
}

}  // namespace

ChessTable::ChessTable()
{
    const Value document = ParseYaml(TableScene, "ChessTable.yaml");
    board = GetScenes().LoadNow("ChessTable", document, LoadSceneMode::Additive).Find("Board")->GetComponent<Board>();
}

void ChessTable::SetUp(std::string_view position)
{
    // Comes first, so that pieces left by a position that failed half-way are gone as well.
    Clear();
    std::vector<std::string> fields = Split(ReplaceAll(Trim(position), "\t", " "), ' ');
    std::erase(fields, "");
    if (fields.size() < 2) {
        throw FormatError("expected a placement and a side");
    }
    if (fields[1] != "w" && fields[1] != "b") {
        throw FormatError("the side is neither w nor b");
    }
    sideToMove = fields[1] == "w" ? White : Black;

    const std::vector<std::string> ranks = Split(fields[0], '/');
    if (ranks.size() != Size) {
        throw FormatError("the placement does not have 8 ranks");
    }
    // The record begins with rank 8, so row 0 goes to y 7 and row 7 to y 0.
    for (int row = 0; row < Size; ++row) {
        PlaceRank(ranks[row], Size - 1 - row);
    }
    CheckKings();
}

void ChessTable::Clear()
{
    for (BoardPiece* piece : board->GetPieces(false)) {
        board->RemovePiece(piece);
        DestroyNow(&piece->object());
    }
}

void ChessTable::PlaceRank(std::string_view rank, int y)
{
    const FormatError misfit(fmt::format("rank {} does not have 8 squares", y + 1));
    int x = 0;
    for (const char symbol : rank) {
        // Checked first, so that a piece past the edge is reported as what it is.
        if (x >= Size) {
            throw misfit;
        }
        const bool isGap = symbol >= '1' && symbol <= '8';
        if (!isGap) {
            Place(symbol, {x, y, 0});
        }
        // A digit skips that many squares, a piece takes one: "4p3" puts the pawn at x 4, then
        // goes on through 5 to 8.
        x += isGap ? symbol - '0' : 1;
    }
    if (x != Size) {
        throw misfit;
    }
}

void ChessTable::Place(char letter, Vec3i cell)
{
    BoardPieceConfig config;
    config.pieceName = ToLower({&letter, 1});
    // A white piece is a capital, which lowering changes: 'P' becomes 'p' and differs, while 'p'
    // stays the same and is black.
    const bool isWhite = config.pieceName.front() != letter;
    const bool isPawn = config.pieceName == "p";
    if (isPawn && (cell.y == 0 || cell.y == Size - 1)) {
        throw FormatError("a pawn stands on the first or last rank");
    }
    config.team = isWhite ? White : Black;
    config.eatable = true;
    config.boardPiecetype = GetResources().Load<BoardPieceType>("pieces/types/ChessPieceType");
    // A letter that is no piece throws here, before an object has been made for it.
    for (const std::string& name : MovesOf(config.pieceName.front(), isWhite)) {
        config.moveProviders.push_back(GetResources().Load<BoardPieceMoveProviderBase>("pieces/moves/" + name));
    }

    auto& piece = SceneObject::Create("Piece", &board->object()).AddComponent<BoardPiece>();
    piece.Configure(config);
    piece.SetCell(cell);
    piece.UpdatePositionFromCell(*board);
    // Only pawns are marked as moved: white ones off y 1, black ones off y 6. A black pawn at y 4
    // has moved.
    piece.SetHasMove(isPawn && cell.y != (isWhite ? 1 : Size - 2));
    board->AddPiece(&piece);
}

void ChessTable::CheckKings() const
{
    // Neither none nor two will do. Once this has passed, the king looked up below is sure to
    // exist.
    for (const std::string_view team : {White, Black}) {
        const auto isKing = [team](const BoardPiece* piece) { return ChessUtils::IsKingOf(team, *piece); };
        if (std::ranges::count_if(board->Pieces(), isKing) != 1) {
            throw FormatError(fmt::format("{} does not have exactly one king", team));
        }
    }
    // At depth 1 a king also threatens the cells that it could not safely take.
    BoardSimulator copy(board);
    const IBoardPiece& waiting = *ChessUtilsSimulator::GetKing(OtherSide(sideToMove), copy);
    if (!ChessUtilsSimulator::PieceIsUnderAttack(waiting, copy, 1).empty()) {
        throw FormatError("the side that is not to move is in check");
    }
}

std::string ChessTable::Report() const
{
    BoardSimulator copy(board);
    const std::vector<ChessPieceBattleState> states = AnalyseSide(copy, sideToMove);
    std::set<std::string> moves;
    for (const ChessPieceBattleState& state : states) {
        for (const Vec3i& to : state.availablesMoves) {
            moves.insert(SquareName(state.piece->Cell()) + SquareName(to));
        }
    }

    // Without moves the answer is stalemate only while the king, first in the list, is free; a
    // king in check or mated overrides both words.
    std::string verdict = moves.empty() ? "stalemate" : "free";
    if (states.front().state != ChessPieceBattleState::Free) {
        verdict = states.front().state == ChessPieceBattleState::Check ? "check" : "mate";
    }
    return verdict + "\t" + Join({moves.begin(), moves.end()}, " ");
}

std::vector<ChessPieceBattleState> AnalyseSide(IBoard& simulator, std::string_view team)
{
    IBoardPiece& king = *Handle(ChessUtilsSimulator::GetKing(team, simulator));
    // The king is worked out first, with no king's state to go by, because the others are handed
    // his result.
    const ChessPieceBattleState kingState = ChessUtilsSimulator::ComputePieceState(king, simulator, nullptr, 0);
    std::vector<ChessPieceBattleState> states{kingState};
    for (IBoardPiece* piece : simulator.GetPiecesBase(false)) {
        if (piece != &king && piece->Team() == team) {
            // The pointer goes to the local `kingState`, not to the first element, which moves
            // when the vector grows.
            states.push_back(ChessUtilsSimulator::ComputePieceState(*piece, simulator, &kingState, 0));
        }
    }
    return states;
}

// Every name other than "white" gives "white".
std::string OtherSide(std::string_view team)
{
    return std::string(team == White ? Black : White);
}

}  // namespace VEXO::Castellune
