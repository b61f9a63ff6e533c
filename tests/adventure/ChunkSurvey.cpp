/*
 * Works out what the hero can reach in a chunk after a given set of trades, by standing it on
 * cells and asking the boards and pieces for moves. The constructor lists what matters once and
 * clears away what only slows the search. Explore then resets the boards and repeats a walk,
 * taking the sentries and winning the battles it meets, until a walk meets none. Doors, sentries,
 * battles and the hero's place are live state shared by all these steps, so each exploration has
 * to start with Reset.
 */
#include "adventure/ChunkSurvey.h"

#include "board/behaviors/MovingBehaviors.h"
#include "board/chess/BoardPieceMoveProvider.h"
#include "board/interactors/BoardPieceSensor.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/pieces/BoardPieceEnnemis.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/opponent/HuntSubRules.h"
#include "world/items/ChessPiece.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSpawner.h"
#include "world/trading/BoardDoor.h"
#include "world/trading/BoardTradingSpot.h"
#include "world/transitions/BoardTransitioner.h"

namespace VEXO::Castellune {
namespace {

// An enemy whose path is empty stands still, and so counts as a sentry unless it also moves at
// random.
bool Roams(const BoardPiece& enemy)
{
    const auto* round = enemy.GetComponent<BehaviorPath>();
    return enemy.GetComponent<BehaviorRandomMove>() != nullptr || (round != nullptr && !round->Path().empty());
}

bool HoldsKind(const ChunkSurvey::Amounts& held, const BoardPieceConfig& kind)
{
    return std::ranges::any_of(held, [&](const auto& entry) {
        const auto* piece = dynamic_cast<const ChessPiece*>(entry.first);
        return piece != nullptr && entry.second > 0 && piece->Id() == kind.pieceName;
    });
}

// Does not check that the price can be paid; that is up to whoever picks the trades. A payment
// that is only shown, not taken, subtracts 0. The captive piece is added once on top of the goods.
void Settle(const BoardTrader& trader, ChunkSurvey::Amounts& held)
{
    for (const auto& payment : trader.Payments()) {
        held[payment.item] -= payment.removeFromInventory ? payment.amount : 0;
    }
    for (const auto& goods : trader.Sells()) {
        held[goods.item] += goods.amount;
    }
    if (const auto* captive = trader.GetComponent<BoardPieceItem>()) {
        ++held[captive->GetItem()];
    }
}

}  // namespace

ChunkSurvey::ChunkSurvey(BoardPiece& hero, Amounts luggage)
    : hero(&hero),
      island(hero.GetComponentInParent<Board>()->Root()),
      entrance(hero.Cell()),
      luggage(std::move(luggage))
{
    for (Board* board : island->GetComponentsInChildren<Board>()) {
        const SceneObject* rulers = board->object().Find("Rulers");
        // A board without a battle ruler is walking ground; one with a ruler is a battle, noted
        // only while it is not composite.
        if (rulers->GetComponent<BattleRulerBase>() == nullptr) {
            board->SetNavigable(true);
            NotePieces(*board);
        } else if (!board->Composite()) {
            NoteBattle(*board);
        }
    }
    for (const BoardTradingSpot* spot : island->GetComponentsInChildren<BoardTradingSpot>()) {
        traders.push_back(spot->Trader());
        // The cell of the spot, not of the trader, is where the hero has to get to in order to
        // trade.
        spots[spot->Trader()] = island->WorldToCell(spot->transform().Position());
    }
    for (const BoardTransitioner* passage : island->GetComponentsInChildren<BoardTransitioner>()) {
        passages[island->WorldToCell(passage->transform().Position())] = passage->NewPosition();
    }
}

void ChunkSurvey::NotePieces(Board& board)
{
    // Goes through a copy, because RemovePiece changes the board's own list.
    for (BoardPiece* piece : PieceList(board.Pieces())) {
        if (piece->GetComponent<BoardPieceEnnemis>() != nullptr) {
            if (Roams(*piece)) {
                board.RemovePiece(piece);
            } else {
                sentries.emplace_back(piece);
            }
        } else if (piece->Walkable()) {
            if (const auto* lying = piece->GetComponent<BoardPieceItem>()) {
                finds.push_back({piece->object().name, piece->Cell(), lying->GetItem()});
            }
            board.RemovePiece(piece);  // It stops no move, and the rules are much quicker without the coins.
        }
    }
}

void ChunkSurvey::NoteBattle(Board& board)
{
    Battle battle{.board = &board, .cells = board.GetCells(), .army = board.GetPieces(false), .prizes = {}};
    for (const BoardPiece* piece : battle.army) {
        if (const auto* prize = piece->GetComponent<BoardPieceItem>()) {
            battle.prizes.push_back(prize->GetItem());
        }
    }
    // The prize of a hunt is held by its rules and not by a piece of the army, so the loop above
    // does not find it.
    if (board.GetComponentInChildren<BattleRulerBase>()->BattleType() == BattleMode::Hunt) {
        battle.prizes.push_back(board.GetComponentInChildren<Battles::HuntSubRules>()->Present());
    }
    battles.push_back(std::move(battle));
}

// Winning makes the board composite, which lets Spread walk over its cells like any others, and
// takes the army away. Passing false undoes both.
void ChunkSurvey::SetWon(const Battle& battle, bool won)
{
    battle.board->SetComposite(won);
    for (const BoardPiece* piece : battle.army) {
        piece->object().SetActive(!won);
    }
}

void ChunkSurvey::Reset(const Trades& made)
{
    for (const Handle<BoardTrader>& trader : traders) {
        // Sets each door both ways: open when its trade was made, shut when it was not, as an
        // earlier exploration may have opened it.
        if (trader.As<BoardDoor>() != nullptr) {
            trader->GetComponent<BoardPiece>()->SetWalkable(made.contains(trader));
        }
    }
    for (const BoardPiece* sentry : sentries) {
        sentry->object().SetActive(true);
    }
    for (const Battle& battle : battles) {
        SetWon(battle, false);
    }
}

ChunkSurvey::Reach ChunkSurvey::Explore(const Trades& made, const std::string& shunned)
{
    Reset(made);
    Reach reach;
    reach.cells = {entrance};
    reach.held = luggage;
    // Prices are settled before the finds are added, so an amount may be negative for a while: a
    // price of 3 coins leaves -3 until the coins lying about are counted.
    for (const BoardTrader* trader : made) {
        Settle(*trader, reach.held);
    }

    // Each change can open new ground. If a sentry bars the way to a battle, the first walk takes
    // the sentry, the second wins the battle and the third finds nothing and ends the loop.
    for (bool changed = true; changed;) {
        Walk walk = Spread(reach.cells, reach.held);
        // Gathered on every round, before the prey is gone and the battles are won, so a cell with
        // no way back for now still counts.
        reach.traps.merge(TrapsAmong(reach.cells, walk));
        // A shunned battle stays unwon, and since Spread does not enter unwon battles, it goes on
        // blocking the way.
        std::erase_if(walk.battles, [&](const Battle* battle) { return battle->board->object().name == shunned; });
        for (const BoardPiece* sentry : walk.prey) {
            sentry->object().SetActive(false);
            reach.cells.insert(sentry->Cell());
            ++reach.held[sentry->GetComponent<BoardPieceItemSpawner>()->SpawnItem()];
        }
        for (const Battle* battle : walk.battles) {
            SetWon(*battle, true);
            reach.cells.insert(battle->cells.begin(), battle->cells.end());  // The winner may be left on any.
            for (const Item* prize : battle->prizes) {
                ++reach.held[prize];
            }
        }
        changed = !walk.prey.empty() || !walk.battles.empty();
    }

    // Counted after the last walk, so finds can pay for trades but lend the hero no moves.
    for (const Find& find : finds) {
        if (reach.cells.contains(find.cell)) {
            ++reach.held[find.item];
        } else {
            reach.missed.push_back(find.name);
        }
    }
    for (const BoardPiece* sentry : sentries) {
        if (sentry->object().IsActiveSelf()) {
            reach.missed.push_back(sentry->object().name);
        }
    }
    for (const Battle& battle : battles) {
        if (!battle.board->Composite()) {
            reach.missed.push_back(battle.board->object().name);
        }
    }
    for (const BoardTrader* trader : traders) {
        // `held` is already less the trades made: of 5 coins found, a trade for 3 leaves 2, so
        // another at 3 is out of reach.
        const auto isCovered = [&](const auto& payment) { return reach.held[payment.item] >= payment.amount; };
        if (!made.contains(trader) && reach.cells.contains(spots.at(trader)) &&
            std::ranges::all_of(trader->Payments(), isCovered)) {
            reach.affordable.insert(trader);
        }
    }
    return reach;
}

ChunkSurvey::Walk ChunkSurvey::Spread(Cells& cells, const Amounts& held)
{
    Walk walk;
    // Starts again from every known cell, not just the new ones, because a sentry taken or a piece
    // won can open moves from old cells too.
    for (CellList open(cells.begin(), cells.end()); !open.empty();) {
        const Vec3i from = open.back();
        open.pop_back();
        for (Vec3i to : MovesFrom(from, held)) {
            const auto battle = std::ranges::find_if(battles, [to](const Battle& each) {
                return !each.board->Composite() && each.board->ContainsCell(to, false);
            });
            if (battle != battles.end()) {
                walk.battles.insert(&*battle);
                continue;
            }
            // Comes before the search for prey, so a sentry whose cell another one covers cannot
            // be taken yet.
            if (IsThreatened(to)) {
                continue;
            }
            const auto prey = std::ranges::find_if(sentries, [to](const BoardPiece* sentry) {
                return sentry->Cell() == to && sentry->object().IsActiveSelf();
            });
            if (prey != sentries.end()) {
                walk.prey.insert(*prey);
                continue;
            }
            // The hero ends up where the passage leads, so that cell is recorded as reached, and
            // not the passage's own.
            if (const auto passage = passages.find(to); passage != passages.end()) {
                to = passage->second;
            }
            // Recorded even when the cell is already known, because TrapsAmong needs every way
            // into a cell and not only the first.
            walk.waysInto[to].push_back(from);
            if (cells.insert(to).second) {
                open.push_back(to);
            }
        }
    }
    return walk;
}

ChunkSurvey::Cells ChunkSurvey::MovesFrom(Vec3i cell, const Amounts& held)
{
    Board& board = Stand(cell);
    Cells moves;
    // Joins the moves of every kind of piece held, since the hero can switch between them; the set
    // drops cells that two kinds share.
    for (const Asset<BoardPieceConfig>& kind : board.Controller()->PieceSwitcher()->Config()->piecesConfig) {
        if (HoldsKind(held, *kind)) {
            const IBoardPiece::ProviderList providers(kind->moveProviders.begin(), kind->moveProviders.end());
            std::ranges::copy(hero->ComputeMoves_LL(board, providers, 0), std::inserter(moves, moves.end()));
        }
    }
    return moves;
}

Board& ChunkSurvey::Stand(Vec3i cell)
{
    const Vec3 middle = island->CellToWorldCentered(cell);
    Board& board = *Handle(island->GetContainer(middle, true))->GetSelf();
    // Keeps the hero on one board at a time: it leaves the old one before it joins the new one,
    // and stays put when both are the same.
    if (Board* before = island->GetContainer(hero.get(), true); before != &board) {
        before->RemovePiece(hero);
        board.AddPiece(hero);
    }
    hero->transform().SetPosition(middle);
    hero->SetCell(cell);
    return board;
}

bool ChunkSurvey::IsThreatened(Vec3i cell)
{
    // The hero is moved onto the cell first, so the sentries are asked about the board as it would
    // then be. A sentry without a sensor notices every cell, but must still be able to reach it.
    Board& board = Stand(cell);
    return std::ranges::any_of(sentries, [&](BoardPiece* sentry) {
        return sentry->object().IsActiveSelf() &&
               (sentry->Sensor() == nullptr || sentry->Sensor()->IsInSensors(cell, board)) &&
               sentry->Reaches(board, cell, 0);
    });
}

ChunkSurvey::Cells ChunkSurvey::TrapsAmong(const Cells& cells, Walk& walk) const
{
    // Suspects every cell, then works backwards from the entrance and clears each one that has a
    // move into a cleared cell. With moves A to B, B to A and B to C, and A the entrance, B is
    // cleared and C is left as a trap.
    Cells traps = cells;
    traps.erase(entrance);
    for (CellList open{entrance}; !open.empty();) {
        const Vec3i safe = open.back();
        open.pop_back();
        for (const Vec3i& from : walk.waysInto[safe]) {
            // Erasing succeeds once per cell, so loops in the ways do not keep the search going.
            if (traps.erase(from) > 0) {
                open.push_back(from);
            }
        }
    }
    return traps;
}

}  // namespace VEXO::Castellune
