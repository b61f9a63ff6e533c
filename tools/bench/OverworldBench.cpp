// A frame's own work is its update and its draw list: at most 1 ms, and hardly more on a huge board than on a small one.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/BenchRuntime.h"
#include "engine/base/Text.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Stage.h"
#include "engine/scenes/Scenes.h"
#include "world/maps/MapScene.h"

namespace VEXO::Castellune {
namespace {

/// An island of `side` by `side` cells, with `trees` trees and the six figures, seen at its lower left corner.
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
    for (const char* kind : {"Pawn", "Rook", "Knight", "Bishop", "Queen", "King"}) {
        figures += fmt::format(R"(<object id="{}" type="PiecesMode/{}_Renderer" x="{}" y="{}"/>)", id, kind, id - 6,
                               side - 4);
        ++id;
    }
    return fmt::format(R"(<map width="{0}" height="{0}" tilewidth="1" tileheight="1">
<tileset firstgid="1" source="../tilesets/Beach.tsx"/>
<objectgroup><object id="1" x="7" y="{4}"><properties>
<property name="Camera" value="{{}}"/><property name="AudioSystem" value="{{}}"/>
<property name="AudioSystemInstaller" value="{{}}"/></properties></object></objectgroup>
<group name="Island">
<objectgroup name="Water"><object id="2" type="scenery/Sea"/><object id="3" type="scenery/Surf" y="{0}"/></objectgroup>
<layer name="Ground"><data encoding="csv">{1}</data></layer>
<layer name="Scenery"><data encoding="csv">{2}</data></layer>
<objectgroup name="Pieces">{3}</objectgroup></group></map>)",
                       side, Join(std::vector<std::string>(side * side, "1"), ","), Join(scenery, ","), figures,
                       side - 4);
}

void LoadIsland(const std::string& map)
{
    GetScenes().LoadNow("Island", ReadMapScene(map, "scenes/Island.tmx"), LoadSceneMode::Single);
}

void OverworldFrame(benchmark::State& state)
{
    const BenchRuntime runtime;
    LoadIsland(IslandMap(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        runtime->Step(1.0F / 30.0F);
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
    const std::string map = IslandMap(50, 200);
    for ([[maybe_unused]] auto iteration : state) {
        LoadIsland(map);
        runtime->Step(1.0F / 30.0F);
    }
}
BENCHMARK(OverworldMapLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace VEXO::Castellune
