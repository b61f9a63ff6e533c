// The computer's turn.
#include "rules/opponent/HuntSubRules.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "core/utilities/AppUtils.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/opponent/ChessSortedListRandomizer.h"
#include "rules/opponent/MoveSearch.h"
#include "shell/audio/AudioSystem.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune::Battles {
namespace {

constexpr float TimeSelectPiece = 0.075F;
constexpr float ThreatTime = 0.5F;
constexpr float SulkTime = 1.5F;

void SetAgressive(const PieceList& pieces, bool value)
{
    for (const Handle<BoardPiece>& piece : pieces) {
        piece->Animator()->SetAgressive(value);
    }
}

bool IsLoneRabbit(const PieceList& pieces)
{
    // The size is tested first, since an empty list has no front. An empty list is thus no lone
    // rabbit, and `IA` deals with it in its other branch.
    return pieces.size() == 1 && pieces.front()->object().name == "rabbit" &&
           !pieces.front()->BehaviorController().SubBehaviors().empty();
}

}  // namespace

void HuntSubRules::Describe(TypeBuilder<HuntSubRules>& type)
{
    type.Base<BattleSubRuler>()
        .Inject(&HuntSubRules::boardPieceItemSystem)
        .Inject(&HuntSubRules::audio)
        .Field("rabbitHugExplosion", &HuntSubRules::rabbitHugExplosion)
        .Field("audioEventHug", &HuntSubRules::audioEventHug)
        .Field("moveAudio", &HuntSubRules::moveAudio)
        .Field("spawnHearthItem", &HuntSubRules::spawnHearthItem)
        .Property("randomMoves", &HuntSubRules::RandomMoves)
        .Method("SetRandomMoveProportion", &HuntSubRules::SetRandomMoveProportion);
}

// Defined here because the header only declares `MoveSearch`, and the `unique_ptr` to it needs the
// complete type to destroy it.
HuntSubRules::HuntSubRules() = default;
HuntSubRules::~HuntSubRules() = default;

// The new bag is used from the next `BeginSearch` on. If its constructor throws, the old bag and
// the old number both stay.
void HuntSubRules::SetRandomMoveProportion(int listSize, int randomSize)
{
    chessSortedListRandomizer = std::make_shared<ChessSortedListRandomizer>(listSize, randomSize);
    randomMoves = randomSize;
}

// An enemy is any piece outside the player's team. The last catch counts only if it was an enemy,
// so the loss of the child's own king does not end the match here. Taking an object named
// "RabbitCrown" does, even with other enemies left.
bool HuntSubRules::MatchIsOver(Board& board)
{
    const auto isEnemy = [this](const BoardPiece* piece) { return piece->Team() != battle->PlayerTeam(); };
    if (std::ranges::none_of(board.GetPieces(true), isEnemy)) {
        return true;
    }
    const BoardPiece* caught = battle->LastPieceCatched();
    return caught != nullptr && isEnemy(caught) &&
           (caught->PieceName() == KingPieceName || caught->object().name.find("Crown") != std::string::npos);
}

// Modes other than the hunt have no ending of their own and return an empty routine.
Routine HuntSubRules::EndMatch(Handle<Board> board)
{
    return battle->BattleType() == BattleMode::Hunt ? EndHuntBattle(std::move(board)) : Routine();
}

PieceList HuntSubRules::OwnPieces(const Board& board) const
{
    PieceList pieces = board.GetPieces(false, chessPieceType);
    std::erase_if(pieces, [this](const BoardPiece* piece) { return piece->Team() != battle->OpponentTeam(); });
    return pieces;
}

// Whoever calls this must wait for `worker.HasStopped()` before reading any result from `search`,
// as the worker is writing to it until then.
void HuntSubRules::BeginSearch(Board& board)
{
    worker.Join();  // A battle that was given up may have left its search running.
    // The assignment destroys the previous search, to which the worker's job holds just a raw
    // pointer. That is why the join has to come first.
    search = std::make_unique<MoveSearch>(board, chessPieceType, battle->OpponentTeam(), chessSortedListRandomizer);
    worker.Start([job = search.get()] { job->ComputeBesMove(); });
}

Routine HuntSubRules::GetKingState(Handle<Board> board)
{
    BeginSearch(*board);
    co_await Until([this] { return worker.HasStopped(); });
    // A search without a king state yields nothing, so callers must be ready for no value.
    if (search->KingState()) {
        co_yield *search->KingState();
    }
}

// A lone rabbit follows its behaviours, and any other side plays what the search finds. `moves` is
// emptied first, so that a passed turn does not show the moves of the turn before.
Routine HuntSubRules::IA(Handle<Board> board)
{
    moves.clear();
    const PieceList pieces = OwnPieces(*board);
    if (IsLoneRabbit(pieces)) {
        Log::Info("IA Rabbit");
        co_await IARabbit(board, pieces.front());
    } else {
        Log::Info("IA Classic");
        // Ends the turn before a search is begun, and so without a king state.
        if (pieces.empty()) {
            co_return;
        }
        BeginSearch(*board);
        co_await ChoosePiece(pieces);
        // Reading the search is allowed from here on, because `ChoosePiece` does not return until
        // the worker has stopped.
        CalmKing(*board, search->IAState());
        if (search->IAState() == MoveSearch::Stalemate) {
            SetAgressive(pieces, true);
            co_await Seconds(SulkTime);
            SetAgressive(pieces, false);
        } else if (search->NewMove().piece) {
            co_await PlayFoundMove(board);
        }
    }
    // In the classic branch this is the state from the search that chose the move; after a
    // rabbit's turn it is from the search made once it had moved.
    if (search->KingState()) {
        co_yield *search->KingState();
    }
}

Routine HuntSubRules::ChoosePiece(PieceList pieces)
{
    // Three pieces give 6 hops, or at least 0.45 seconds; a single one gives 1 hop, or 0.075.
    const std::size_t hops = pieces.size() > 1 ? pieces.size() * 2 : pieces.size();
    const float earliestEnd = Time::Real() + static_cast<float>(hops) * TimeSelectPiece;
    // The piece shown last stays out of the list, so that the marker never hops on the spot.
    Handle<BoardPiece> last;
    while (Time::Real() < earliestEnd || !worker.HasStopped()) {
        // A single piece is shown once. It is then held in `last` and the list is empty, so the
        // loop merely waits, frame by frame, for the worker.
        if (!pieces.empty()) {
            const Handle<BoardPiece> shown = AppUtils::GetElt(pieces, true);
            battle->SelectPieceUI(shown);
            co_await Seconds(TimeSelectPiece);
            battle->HideUIPieceSelected();
            if (last) {
                pieces.push_back(last);
            }
            last = shown;
            co_await NextFrame{};
        }
        co_await NextFrame{};
    }
}

Routine HuntSubRules::PlayFoundMove(Handle<Board> board)
{
    const BoardMoveSimulator found = search->NewMove();
    // The search reports cells, so the piece is looked up on the real board by the cell it starts
    // from.
    const Handle piece = board->GetPiece(found.from, true, chessPieceType);
    // Looked up before the move, while the prey is still on the board to be found.
    const Handle prey = found.prey ? ChessUtils::FindPrey(*piece, *board, found.to) : nullptr;

    piece->Animator()->SetAgressive(true);
    battle->SelectPieceUI(piece);
    battle->HilightPieceMoves(piece);
    co_await Seconds(ThreatTime);
    piece->Animator()->SetAgressive(false);
    battle->ClearHilightPieceMove(piece);
    battle->HideUIPieceSelected();

    audio->PlayEventAtCamera(moveAudio);
    co_await ChessUtils::MovePieces(piece, board, found.from, found.to);
    // `Free` is neither check nor mate, so both looks are taken off the computer's king once it
    // has moved.
    CalmKing(*board, ChessPieceBattleState::Free);
    moves.push_back({piece, board, found.from, found.to, prey, board});
}

// Searches twice, though the rabbit does not play the move found: first for the king's looks
// before it moves, then for the position it leaves behind, whose state `IA` yields.
Routine HuntSubRules::IARabbit(Handle<Board> board, Handle<BoardPiece> rabbit)
{
    co_await GetKingState(board);
    CalmKing(*board, search->IAState());
    co_await rabbit->ComputeBehavior(board);
    co_await GetKingState(board);
}

// Only takes looks off and never puts one on. With `Check` the mated look goes and the checked one
// stays; with `Checkmate` it is the reverse; any other state clears both. A side without a king is
// left alone.
void HuntSubRules::CalmKing(const Board& board, int state) const
{
    const BoardPiece* king = ChessUtils::GetKing(battle->OpponentTeam(), board);
    if (king != nullptr && state != ChessPieceBattleState::Checkmate) {
        king->Animator()->SetCheckMat(false);
    }
    if (king != nullptr && state != ChessPieceBattleState::Check) {
        king->Animator()->SetCheck(false);
    }
}

}  // namespace VEXO::Castellune::Battles
