// The fixture for tests of how a board looks. It uses the game's own board template, layers and figures.
#pragma once

#include <fmt/format.h>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/content/Resources.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardRenderer.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace VEXO::Castellune {

/// Objects are written as YAML maps in one line, and lists of them with commas in between.
class DrawnBoardTest : public EngineTest {
protected:
    /// A board whose ground covers `cells`. `children` overrides the template's, as those of `On` do.
    static std::string BoardYaml(std::string_view name, Rect cells, std::string_view children = {},
                                 std::string_view entries = {})
    {
        std::string list;
        for (float x = cells.x; x < cells.Max().x; ++x) {
            for (float y = cells.y; y < cells.Max().y; ++y) {
                list += fmt::format("[{}, {}], ", x, y);
            }
        }
        const auto paint = [&](const char* layer, const char* tile) {
            return fmt::format(
                "{{ at: Layers/{}, components: {{ Tilemap: {{ tiles: [{{ tile: {}, cells: [{}] }}] }} }} }}", layer,
                tile, list);
        };
        return fmt::format("{{ name: {}, template: boards/Board, children: [{}, {}, {}], {} }}", name,
                           paint("Ground", "tiles/beach/SandA"), paint("Navigation", "tiles/common/Walkable"), children,
                           entries);
    }

    static std::string On(std::string_view path, std::string_view objects)
    {
        return fmt::format("{{ at: {}, children: [{}] }}, ", path, objects);
    }

    /// A chess piece with its figure, in the middle of a cell.
    static std::string PieceYaml(std::string_view name, std::string_view kind, Vec2i cell,
                                 std::string_view team = "black")
    {
        const char letter = kind == "Knight" ? 'n' : static_cast<char>(std::tolower(kind.front()));
        const std::string moves =
            kind == "Pawn" ? "PawnUp], attackProvider: [pieces/attacks/PawnUp" : std::string(kind);
        return fmt::format(
            "{{ name: {}, position: [{}, {}], children: [{{ template: PiecesMode/{}_Renderer }}], "
            "components: {{ BoardChessPieceRenderer: {{ layer: layers/Pieces }}, BoardPiece: {{ "
            "type: pieces/types/ChessPieceType, pieceName: \"{}\", team: {}, eatable: true, "
            "moveProvider: [pieces/moves/{}] }} }} }}, ",
            name, cell.x + 0.5, cell.y + 0.5, kind, letter, team, moves);
    }

    /// Loads a board named "Board", with a camera on the origin that sees five cells up and down.
    Board& Load(const std::string& board)
    {
        LoadScene(
            "objects: [{ name: Services, components: { AudioSystem: {}, AudioSystemInstaller: {}, Camera: {}, "
            "BoardChessPieceRendererSystem: {}, BoardChessPieceRendererSystemInstaller: {} } }, " +
            board + "]");
        return Get<Board>("Board");
    }

    /// The component of the only object of that name, wherever it is below the board.
    template <class T>
    T& Named(std::string_view name)
    {
        for (T* candidate : ObjectAt("Board").GetComponentsInChildren<T>(Search::IncludeInactive)) {
            if (candidate->object().name == name) {
                return *candidate;
            }
        }
        throw MissingReferenceError("Nothing is named " + std::string(name));
    }

    template <class T>
    static T* Content(const std::string& path)
    {
        return &*GetResources().Load<T>(path);
    }
};

}  // namespace VEXO::Castellune
