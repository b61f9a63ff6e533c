// A frame's own work is its update and its draw list: at most 1 ms, and hardly more on a huge board than on a small
// one.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/Game.h"
#include "bench/BenchRuntime.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/session/BoardController.h"
#include "engine/base/Text.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/scenes/Scenes.h"
#include "world/maps/MapScene.h"

namespace VEXO::Castellune {
namespace {

constexpr float FrameTime = 1.0F / 30.0F;
constexpr Vec2i HeroCell{13, 3};

/// An island of `side` by `side` cells, with `trees` trees, the hero and six enemies, seen at its lower left
/// corner.
std::string IslandMap(int side, int trees)
{
    constexpr int TreeSpacing = 7;
    std::vector<std::string> scenery(side * side, "0");
    for (int tree = 0; tree < trees; ++tree) {
        // The same trees are in view whatever the size.
        const int index = tree * TreeSpacing;
        const int row = index / 20;
        scenery.at((side - 1 - row % side) * side + index % 20 + 20 * (row / side)) = "11";
    }
    std::string figures;
    int id = 10;
    // None that slides: its hints would run to the shore, however far that is.
    for (const char* kind : {"Pawn", "Wanderer", "Knight", "Knight", "King", "King"}) {
        figures += fmt::format(R"(<object id="{}" type="enemies/{}" x="{}" y="{}"/>)", id, kind, id - 6, side - 7);
        ++id;
    }
    return fmt::format(R"(<map width="{0}" height="{0}" tilewidth="1" tileheight="1">
<tileset firstgid="1" source="../tilesets/Beach.tsx"/>
<properties><property name="parent" value="WorldSystem"/></properties>
<objectgroup><object id="1" type="cameras/Follow"/></objectgroup>
<group name="Island"><properties><property name="template" value="boards/Overworld"/>
<property name="BoardOccluder.targets[0]" type="object" value="4"/></properties>
<objectgroup name="Water"><object id="2" type="scenery/Sea"/><object id="3" type="scenery/Surf" y="{0}"/></objectgroup>
<layer name="Ground"><data encoding="csv">{1}</data></layer>
<layer name="Scenery"><data encoding="csv">{2}</data></layer>
<objectgroup name="Pieces"><object id="4" type="hero/Hero" x="{5}" y="{4}"/>{3}</objectgroup></group></map>)",
                       side, Join(std::vector<std::string>(side * side, "1"), ","), Join(scenery, ","), figures,
                       side - HeroCell.y - 0.5, HeroCell.x + 0.5);
}

void StartPlay(const BenchRuntime& runtime)
{
    StartGame("WorldSystem");
    runtime->Step(FrameTime);
}

Scene& LoadIsland(const std::string& map)
{
    return GetScenes().LoadNow("Island", ReadMapScene(map, "scenes/Island.tmx"), LoadSceneMode::Additive);
}

/// With the play screen, and the hero walking to and fro without a pause.
void OverworldFrame(benchmark::State& state)
{
    const BenchRuntime runtime;
    StartPlay(runtime);
    LoadIsland(IslandMap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    Board& board = *GetScenes().FindFirst<Board>();
    const BoardPiece& hero = *GetScenes().FindFirst<BoardPiecePlayer>()->GetBoardPiece();
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        const int step = hero.Cell().x == HeroCell.x ? 1 : 0;
        board.Controller()->Moves() = {board.CellToWorldCentered({HeroCell.x + step, HeroCell.y, 0})};
        runtime->Step(FrameTime);
        GetService<Stage>().Draw(list);
    }
}
BENCHMARK(OverworldFrame)
    ->ArgNames({"side", "trees"})
    ->Args({20, 50})
    ->Args({200, 50})
    ->Args({200, 500})
    ->Unit(benchmark::kMillisecond);

void OverworldMapLoad(benchmark::State& state)
{
    const BenchRuntime runtime;
    StartPlay(runtime);
    const std::string map = IslandMap(50, 200);
    for ([[maybe_unused]] auto iteration : state) {
        GetScenes().Unload(LoadIsland(map));
        runtime->Step(FrameTime);
    }
}
BENCHMARK(OverworldMapLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VEXO::Castellune
