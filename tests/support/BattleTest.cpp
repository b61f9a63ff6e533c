/*
 * Turns a small text sketch of a board into a tile map, opens it as a scene inside the world and
 * plays it by tapping cells. Open() writes and loads the map and then fetches ruler, board, island
 * and hero, which the other methods use, so it has to come first. Enter() walks the hero into the
 * battle, and Begin() does both and waits for the first turn. Since battles run over many frames,
 * the waiting methods drive the engine until a condition holds, and Position() turns the board
 * back into text.
 */
#include "support/BattleTest.h"

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <thread>

#include "board/chess/ChessPieceKinds.h"
#include "board/session/BoardController.h"
#include "engine/renderers/TextMesh.h"
#include "rules/views/BattleViews.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/scenes/SceneSystem.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO::Castellune {
namespace {

// Tile numbers of the battle tileset start at 101, so its first tile is this value plus 1. It has
// to agree with firstgid in the map text below.
constexpr int BattleTiles = 100;
constexpr int PromotionTile = BattleTiles + 33;

// Small letters begin at 111 and capitals at 121, both in the order prnbqk: n is third and gives
// 113, N gives 123. A hash gives 0, which is no tile at all. Other symbols than these are not
// expected.
int TileOf(char symbol)
{
    const std::map<char, int> others = {{'.', 1}, {'@', 31}, {'C', 32}};
    if (symbol == '#' || others.contains(symbol)) {
        return symbol == '#' ? 0 : BattleTiles + others.at(symbol);
    }
    const auto kind = static_cast<int>(std::string_view("prnbqk").find(static_cast<char>(std::tolower(symbol))));
    return BattleTiles + (std::islower(symbol) != 0 ? 11 : 21) + kind;
}

// Names and values go into the XML as they are, so they must not contain quotes or angle brackets.
std::string Properties(const std::map<std::string, std::string>& values)
{
    std::string text;
    for (const auto& [name, value] : values) {
        text += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    }
    return "<properties>" + text + "</properties>";
}

/// An island one cell larger than the battle all round.
std::string MapOf(const BattleSketch& sketch)
{
    // The first row sets the width, so a sketch needs at least one row, and its rows must be
    // equally long.
    const int width = static_cast<int>(sketch.map.front().size());
    const int height = static_cast<int>(sketch.map.size());
    int id = 0;
    const auto layer = [&](const char* name, int outside, const std::function<int(int, int)>& tileAt) {
        std::vector<int> tiles;
        for (int row = -1; row <= height; ++row) {
            for (int x = -1; x <= width; ++x) {
                // The border is tested first because tileAt reads the sketch, which has no row or
                // column -1. A sketch of 3 by 3 becomes 25 tiles.
                tiles.push_back(row < 0 || x < 0 || row == height || x == width ? outside : tileAt(row, x));
            }
        }
        return fmt::format(R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer>)", name,
                           width + 2, height + 2, fmt::join(tiles, ","));
    };
    // The map counts pixels downwards and the board counts cells upwards, so y is turned round.
    // With a height of 8, cell (0, 0) lands at (192, 1088), the middle of the lowest battle row,
    // one column in from the border.
    const auto object = [&](const char* name, const char* type, int x, int y, const std::string& properties) {
        return fmt::format(R"(<object id="{}" name="{}" type="{}" x="{}" y="{}">{}<point/></object>)", ++id, name, type,
                           128 * x + 192, 128 * (height - y) + 64, properties);
    };

    std::map<std::string, std::string> settings = {
        {"template", "battle/" + sketch.kind}, {"inlaid", "true"}, {"Rulers:Saver.saveGuid", "$id"}};
    // Adds a bare sub-ruler and makes the ruler use it.
    if (sketch.computerPasses) {
        settings["Rulers/Pool:BattleSubRuler"] = "{}";
        settings["Rulers:BattleRulerBase.subRuler"] = "Pool";
    }
    const std::string roots =
        object("Context", "chunks/Context", 0, 0, Properties({{"WorldContext.world", "worlds/Beach"}})) +
        object("Music", "sounds/Music", 0, 0,
               Properties({{"AudioSource.volume", "0.7"}, {"AudioSource.clip", "audio/music/Beach"}}));
    // The hero waits in the border just below the battle, which is why there must be ground all
    // round.
    std::string pieces = object("Hero", "hero/Hero", 0, -1, "");
    // A final battle is started from a launcher in the border and belongs to a court, so both are
    // added with links to the field.
    if (sketch.kind == "Final") {
        pieces += object("Launcher", "battle/Launcher", -1, -1,
                         Properties({{"InteractorLaunchBattle.battleBoard", "//Field"}}));
        pieces += object("Court", "fortress/Court", 0, height,
                         Properties({{"Fortress.finalBattle", "//Field/Rulers"}, {"Saver.saveGuid", "court"}}));
    }
    // Rows run from the top, but promotionRow counts from the bottom: with a height of 8,
    // promotion row 7 is row 0 here.
    const std::string squares = layer(
        "GroundOver", 0, [&](int row, int) { return sketch.promotionRow == height - 1 - row ? PromotionTile : 0; });
    // The origin of -1, -1 makes up for the border, so the lower left cell of the sketch is (0, 0)
    // for the tests.
    return fmt::format(
        R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="128" tileheight="128">{}
             <tileset firstgid="1" source="../tilesets/Beach.tsx"/><tileset firstgid="101" source="../tilesets/Battle.tsx"/>
             <objectgroup name="Chunk">{}</objectgroup>
             <group name="Island">{}{}<objectgroup name="Pieces">{}</objectgroup><group name="Field">{}{}{}</group></group>
           </map>)",
        width + 2, height + 2, Properties({{"parent", "WorldSystem"}, {"origin", "[-1, -1]"}}), roots,
        Properties({{"template", "boards/Overworld"}}), layer("Ground", 1, [](int, int) { return 1; }), pieces,
        Properties(settings), layer("Pieces", 0, [&](int row, int x) { return TileOf(sketch.map[row][x]); }), squares);
}

}  // namespace

void BattleTest::Open(const BattleSketch& sketch)
{
    opened = sketch;
    WriteContent("scenes/Sketch.tmx", MapOf(sketch));
    // A profile that is already selected is kept, so Reopen() finds the saves of the earlier run.
    if (Resolve<ProfileManager>().SelectedProfile() == nullptr) {
        Resolve<ProfileManager>().CreateProfile("Ada", 1);
    }
    GetScenes().Load("WorldSystem");
    RunFrames(2);
    Resolve<SceneSystem>().LoadSceneAdditiveAsync("Sketch");
    // The pointers below are taken from the ruler, so an idle scene system alone is not enough to
    // go on.
    Await([] { return !Resolve<SceneSystem>().IsBusy() && GetScenes().FindFirst<BattleRulerBase>() != nullptr; });
    RunFrames(3);

    // These belong to the scene just loaded. Pointers kept from before a Reopen() must not be
    // used.
    ruler = GetScenes().FindFirst<BattleRulerBase>();
    board = ruler->BattleBoard();
    island = board->Parent();
    hero = island->Controller()->CurrentPiece();
    ruler->onBattleEnd.Add(nullptr, [this](bool won) { outcome = won; });
}

void BattleTest::Reopen()
{
    StartServices();
    // Passes a copy, because Open() assigns to the very member that would otherwise be its
    // argument.
    Open(BattleSketch(opened));
}

void BattleTest::Enter()
{
    // Otherwise AwaitEnd() could return the result of an earlier battle.
    outcome.reset();
    // Steps aside to column 1 if a piece stands in the corner; that cell must then be free.
    const int x = board->GetPiece(0, 0, false) != nullptr ? 1 : 0;
    hero->SetCell({x, -1, 0});
    hero->UpdatePositionFromCell(*island);
    // A final battle begins at its launcher, others by stepping up onto the board.
    opened.kind == "Final" ? Tap(-1, -1) : Tap(x, 0);
    Await([this] { return ruler->IsUnderWay(); });
}

void BattleTest::Begin(const BattleSketch& sketch)
{
    Open(sketch);
    Enter();
    AwaitTurn();
}

void BattleTest::Tap(int x, int y)
{
    // Raises the touch event for the middle of the cell directly, without going through pointer
    // input, and gives the game two frames to react.
    board->CellTouched.Raise(*board, board->CellToWorldCentered({x, y, 0}));
    RunFrames(2);
}

void BattleTest::Move(int fromX, int fromY, int toX, int toY)
{
    Tap(fromX, fromY);
    Tap(toX, toY);
}

void BattleTest::Await(const std::function<bool()>& condition, int line)
{
    constexpr float BusySeconds = 30.0F;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Time in the game and real time are limited separately. A wait that uses up its 30 seconds is
    // tried again until 20 real seconds have passed, which leaves room for slow work on other
    // threads; the yield lets them run.
    while (!RunUntil(condition, BusySeconds)) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw InvalidOperationError(fmt::format("The wait in line {} never ended", line));
        }
        std::this_thread::yield();
    }
}

void BattleTest::AwaitTurn()
{
    Await([this] { return ruler->AwaitsMove(); });
}

bool BattleTest::AwaitEnd()
{
    // The outcome is known before the board has returned to normal play, so both are awaited.
    Await([this] { return outcome && island->Controller()->CurrentState() == BoardController::State::Playing; });
    return *outcome;
}

std::vector<std::string> BattleTest::Position() const
{
    std::vector<std::string> rows = opened.map;
    for (std::string& row : rows) {
        // Walls come from the sketch; the rest is cleared, since pieces may have moved or been
        // taken.
        std::ranges::replace_if(row, [](char symbol) { return symbol != '#'; }, '.');
    }
    for (const BoardPiece* piece : board->GetPieces(false, ruler->ChessPieceType())) {
        const Vec3i cell = piece->GetCellFromPosition(*board);
        const char letter = piece->PieceName().front();
        // Text rows start at the top and cells at the bottom: with 8 rows, y = 0 is row 7. White
        // is written in capitals, as in the sketch, and at() throws for a piece outside it.
        rows.at(rows.size() - 1 - cell.y).at(cell.x) = piece->Team() == "white" ? char(std::toupper(letter)) : letter;
    }
    return rows;
}

BoardPiece& BattleTest::PieceAt(int x, int y) const
{
    return *Handle(board->GetPiece(x, y, false, ruler->ChessPieceType()));
}

std::string BattleTest::Bubble()
{
    // An empty text stands for no bubble being there.
    const auto* bubble = GetScenes().FindFirst<ChessPieceBubble>();
    return bubble != nullptr ? bubble->Title() : "";
}

int BattleTest::Held(const std::string& itemName)
{
    const Asset<Item> item = GetResources().Load<Item>("inventory/items/" + itemName);
    return GetScenes().FindFirst<InventorySystem>()->GetInventory()->GetHeldAmount(item);
}

}  // namespace VEXO::Castellune
