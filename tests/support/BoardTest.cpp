/*
 * Turns a sketch of text rows into one line of YAML, loads it as a scene and gives tests ways to
 * reach the resulting board. The constructor writes piece templates into the test's content
 * folder, and the YAML built later refers to them by path. LoadBoard remembers the board it loaded
 * last, and the lookups and touches work on that one, so it has to run before them. GlideAnimator
 * moves figures in a fixed number of frames, which makes the length of a move predictable.
 */
#include "support/BoardTest.h"

#include "engine/base/Text.h"
#include "engine/reflection/Codec.h"

namespace VEXO::Castellune {
namespace {

const std::map<char, std::string> KindByLetter = {{'p', "Pawn"}, {'n', "Knight"}, {'b', "Bishop"},
                                                  {'r', "Rook"}, {'q', "Queen"},  {'k', "King"}};

std::string PawnMoves(std::string_view way)
{
    return fmt::format("pieces/moves/Pawn{0}, pieces/moves/Pawn{0}First", way);
}

// Joins entries of a YAML map or list and drops the empty ones first, so an optional part that was
// left out leaves no stray comma behind.
std::string Entries(std::vector<std::string> entries)
{
    std::erase(entries, "");
    return Join(entries, ", ");
}

/// Empty for a bare cell.
std::string ObjectFor(char symbol, const BoardSketch& sketch)
{
    // The legend is asked first, so a sketch can give even a chess letter another meaning.
    if (const auto entry = sketch.legend.find(symbol); entry != sketch.legend.end()) {
        return entry->second;
    }
    const char letter = ToLower({&symbol, 1}).front();
    if (!KindByLetter.contains(letter)) {
        return {};
    }
    // The pawn template moves up, so a black pawn needs its moves replaced: 'p' adds PawnDown and
    // PawnDownFirst, while 'P' keeps what the template has.
    const std::string moves = symbol == 'p' ? "moveProvider: [" + PawnMoves("Down") + "]" : "";
    // The templates are white, and a lowercase symbol turns the team to black. 'R' gives
    // "template: test/Rook, components: { BoardPiece: { team: white } }".
    return fmt::format("template: test/{}, components: {{ BoardPiece: {{ {} }} }}", KindByLetter.at(letter),
                       Entries({symbol == letter ? "team: black" : "team: white", moves}));
}

}  // namespace

void GlideAnimator::Describe(TypeBuilder<GlideAnimator>& type)
{
    type.Base<BoardPieceAnimator>();
}

Routine GlideAnimator::Move(Vec3 from, Vec3 to, float /*speed*/)
{
    // One cell takes 3 frames, and a diagonal step of about 1.41 cells takes 4. The minimum of 1
    // lets a glide over no distance still take a frame and end exactly on its target.
    const int frames = std::max(1, RoundToInt(glm::distance(from, to) * FramesPerCell));
    for (int frame = 1; frame <= frames; ++frame) {
        co_await NextFrame{};
        transform().SetPosition(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

// An attack looks like a plain move, and the piece under attack is left alone here.
Routine GlideAnimator::Attak(Vec3 from, Vec3 to, Handle<BoardPiece> /*toAttak*/, float speed)
{
    return Move(from, to, speed);
}

BoardTest::BoardTest()
{
    Register<GlideAnimator>("GlideAnimator");
    WriteContent("test/Cell.yaml", "type: Tile\ncolliderType: Grid");
    WriteContent("test/Thing.yaml",
                 "components: { BoardPiece: { type: pieces/types/InteractivePieceType, walkable: true } }");
    for (const auto& [letter, kind] : KindByLetter) {
        // A pawn gets two move providers, the king the battle's own, and the others the one named
        // after their kind. The text lands between the brackets of a list, so the pawn's comma
        // separates two entries.
        const std::string moves = letter == 'p'   ? PawnMoves("Up")
                                  : letter == 'k' ? "pieces/moves/BattleKing"
                                                  : "pieces/moves/" + kind;
        WriteContent("test/" + kind + ".yaml", fmt::format(R"(
components:
  BoardPiece: {{ type: pieces/types/ChessPieceType, pieceName: "{}", team: white, eatable: true, moveProvider: [{}] }}
  GlideAnimator: {{}})",
                                                           letter, moves));
    }
}

std::string BoardTest::BoardYaml(const BoardSketch& sketch)
{
    std::vector<std::string> cells;
    std::vector<std::string> pieces;
    // Rows are read from the top while y grows upwards, so y starts one above the top row and
    // falls before each row is read. Three rows at origin 0 get y 2, 1 and 0.
    int y = sketch.origin.y + static_cast<int>(sketch.map.size());
    for (const std::string& row : sketch.map) {
        --y;
        int x = sketch.origin.x - 1;
        for (const char symbol : row) {
            // Counted before the test for a gap, so that a skipped character still takes up its
            // column.
            ++x;
            if (symbol == '#' || symbol == ' ') {
                continue;
            }
            // The cell is listed whether or not something stands on it, so the ground under a
            // piece stays part of the board.
            cells.push_back(fmt::format("[{}, {}]", x, y));
            if (const std::string object = ObjectFor(symbol, sketch); !object.empty()) {
                // An object that brings its own name gets no second one, which would repeat a key
                // in the same map.
                const std::string name =
                    object.starts_with("name:") ? "" : fmt::format(R"(name: "{}{},{}")", symbol, x, y);
                // Cells are one unit wide, so half a unit puts the piece in the middle: cell (0,
                // 2) becomes [0.5, 2.5].
                const std::string position = fmt::format("position: [{}, {}]", x + 0.5, y + 0.5);
                pieces.push_back("{ " + Entries({name, object, position}) + " }");
            }
        }
    }
    std::vector<std::string> subBoards;
    // Nested boards go through this same function, so they may have sub-boards of their own.
    std::ranges::transform(sketch.subBoards, std::back_inserter(subBoards), &BoardYaml);

    return fmt::format(
        "{{ {}, components: {{ Grid: {{}}, Board: {{ {} }}, {} }}, children: ["
        "{{ name: Layers, children: ["
        "{{ name: Navigation, components: {{ Tilemap: {{ tiles: [{{ tile: test/Cell, cells: [{}] }}] }}, "
        "TilemapCollider2D: {{}} }} }}, {{ name: Pieces, children: [{}] }}] }}, "
        "{{ name: Rulers, components: {{ {} }} }}, {{ name: SubBoards, children: [{}] }}] }}",
        Entries({"name: " + sketch.name, sketch.object}), sketch.board,
        Entries({"BoardController: { " + sketch.controller + " }", sketch.components}), Entries(cells), Entries(pieces),
        sketch.rulers, Entries(subBoards));
}

Board& BoardTest::LoadBoard(const BoardSketch& sketch, const std::string& moreObjects)
{
    const std::string services =
        "{ name: BoardServices, components: { AudioSystem: {}, AudioSystemInstaller: {}, PlayerPieceSystem: {}, "
        "PlayerPieceSystemInstaller: {}, BoardPieceEnnemisSystem: {}, BoardPieceEnnemisSystemInstaller: {} } }";
    const Scene& scene = LoadScene("objects: [" + Entries({services, moreObjects, BoardYaml(sketch)}) + "]");
    loaded = scene.Find(sketch.name)->GetComponent<Board>();
    return *loaded;
}

BoardPiece& BoardTest::PieceAt(int x, int y) const
{
    return *Handle(loaded->GetPiece(x, y, true));
}

BoardPiece& BoardTest::PieceNamed(std::string_view name) const
{
    for (BoardPiece* piece : loaded->GetComponentsInChildren<BoardPiece>(Search::IncludeInactive)) {
        if (piece->object().name == name) {
            return *piece;
        }
    }
    throw MissingReferenceError("No piece named " + std::string(name));
}

void BoardTest::TouchCell(int x, int y) const
{
    const Vec3 point = CentreOf(x, y);
    // The press goes straight to the board's handler, past any widget on the screen. A point that
    // no board claims still goes to the loaded board, so tests can press outside the cells.
    Board* touched = loaded->GetContainer(point, true);
    (touched != nullptr ? *touched : *loaded).OnPointerDown({.worldPosition = point, .clickCount = 1});
}

void BoardTest::Finish(const Routine& routine)
{
    const Task task = StartRoutine(routine);
    // The limit is RunUntil's 20 seconds of game time. A routine that overruns it fails the test
    // but does not stop it.
    EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); })) << "The routine never ended.";
}

}  // namespace VEXO::Castellune
